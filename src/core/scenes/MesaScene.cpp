/*
 * Mediates between the network dealer and the table views. Answers and gifts from the views go out
 * through NetDealer, while the dealer's turn, confirmation and error calls come in and are passed
 * to the table frame or the lobby. No view is cached: each view-bound call looks up the lobby
 * through owner(), so without an owner it does nothing. Links made in setUp are undone in
 * tearDown, which must run while the owner is still known.
 */
#include "core/scenes/MesaScene.h"

#include "config/Opciones.h"
#include "config/Usuario.h"
#include "config/air/AdsManager.h"
#include "config/air/Facebook.h"
#include "core/Juego.h"
#include "core/lobby/VistaLobby.h"
#include "core/mesa/VistaMesa.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/HostPage.h"
#include "platform/Services.h"
#include "platform/View.h"

MesaScene::MesaScene(Mesa* mesa) : baseScene(QString::fromLatin1(TYPE)), mesa_(mesa) {}

Mesa* MesaScene::mesa() const
{
    return mesa_;
}

VistaLobby* MesaScene::lobbyUI() const
{
    return owner() ? owner()->lobbyUI() : nullptr;
}

VistaMesa* MesaScene::mesaLayout() const
{
    VistaLobby* lobby = lobbyUI();
    return lobby ? lobby->mesaLayout() : nullptr;
}

void MesaScene::setUp(Juego* owner)
{
    // The owner has to be stored first, because mesaLayout() and lobbyUI() below resolve through
    // it.
    baseScene::setUp(owner);
    if (VistaMesa* frame = mesaLayout())
        frame->setDelegate(this);
    if (VistaLobby* lobby = lobbyUI()) {
        // The user's current table takes precedence over the one given to the constructor, which
        // serves only when the user is not configured or has no table. Both can be null, and then
        // jugar() receives null.
        Mesa* actual = Usuario::configurado() ? Usuario::mesa() : nullptr;
        lobby->jugar(actual ? actual : mesa_.data());
    }
    AdsManager::showAd();
    escucharMesa();
    Usuario::addEventListener(QString::fromLatin1(Usuario::EVENT_LEFT_MESA), this,
                              [this](const platform::Event& e) { onUsuarioLeave(e); });
    NetDealer& dealer = NetDealer::instance();
    dealer.setMesaDelegate(this);
    dealer.setupManejoTimers();
}

void MesaScene::tearDown()
{
    VistaLobby* lobby = lobbyUI();
    if (lobby) {
        // The frame is unlinked only while it still points here, so a delegate set since by
        // another scene survives this tear-down. The dealer's delegate gets the same check below.
        if (VistaMesa* frame = lobby->mesaLayout(); frame && frame->delegate() == this)
            frame->setDelegate(nullptr);
        lobby->dejoDeJugar();
    }
    // The cast yields null when there is no lobby, so the offer is then made without a view.
    if (_shouldShowVideo)
        AdsManager::offerV4VC(dynamic_cast<platform::View*>(lobby));
    Usuario::removeListenersOf(this);
    if (mesa_)
        mesa_->removeListenersOf(this);
    if (NetDealer::hayInstancia()) {
        NetDealer& dealer = NetDealer::instance();
        if (dealer.mesaDelegate() == this)
            dealer.setMesaDelegate(nullptr);
        dealer.teardownManejoTimers();
    }
    // This clears the owner, so it comes after everything that needs the lobby.
    baseScene::tearDown();
}

void MesaScene::escucharMesa()
{
    // The pointer is null if no table was given or the table has since been destroyed. The scene
    // then runs without table events, but the user's leave event still works.
    if (!mesa_)
        return;
    mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), this,
                            [this](const platform::Event& e) { onJoinJugador(e); });
    mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_LEAVE_JUGADOR), this,
                            [this](const platform::Event& e) { onLeaveJugador(e); });
    mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), this,
                            [this](const platform::Event& e) { onStateChange(e); });
}

void MesaScene::onJoinJugador(const platform::Event&) {}
void MesaScene::onLeaveJugador(const platform::Event&) {}
void MesaScene::onStateChange(const platform::Event&) {}

void MesaScene::onUsuarioLeave(const platform::Event&)
{
    Juego* juego = owner();
    // popScene() takes no argument, so this comparison keeps the scene from popping a different
    // one that is current when the event arrives.
    if (juego && juego->scene() == this)
        juego->popScene();
}

void MesaScene::mesaLayout_confirmarPartido(bool acepta)
{
    NetDealer::instance().confirmarPartido(acepta);
}

void MesaScene::mesaLayout_enviarAnimacion(const QString& animacion, Jugador* destino)
{
    NetDealer::instance().comprarAnimacion(animacion, destino);
}

void MesaScene::mesaLayout_activarAnimaciones(bool on)
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->setAnimaciones(on);
}

void MesaScene::FBPublish(const QString& imagen, const QString& descripcion, const QString& caption, int tipo)
{
    Facebook::share(imagen, descripcion, caption, tipo);
    if (!Opciones::isApp())
        platform::Services::hostPage().call(QString::fromLatin1(FUNCION_PUBLICAR),
                                            {imagen, descripcion, caption, QString::number(tipo)});
}

void MesaScene::timerDelegate_showTurno(Jugador* jugador, int flag, int segundos)
{
    VistaMesa* frame = mesaLayout();
    if (!frame)
        return;
    // Zero starts the turn with its seconds; any other flag, such as 1 or -1, ends it and ignores
    // segundos.
    if (flag == 0)
        frame->nuevoTurno(jugador, segundos);
    else
        frame->terminaTurno(jugador);
}

void MesaScene::timerDelegate_showDesconexion(Jugador* jugador, int segundos)
{
    if (VistaMesa* frame = mesaLayout())
        frame->desconexionJugador(jugador, segundos);
}

void MesaScene::timerDelegate_showReconexion(Jugador* jugador, int)
{
    if (VistaMesa* frame = mesaLayout())
        frame->reconexionJugador(jugador);
}

void MesaScene::mesa_confirmarPartido(const QStringList& argumentos)
{
    if (VistaMesa* frame = mesaLayout())
        frame->mostrarConfirmacionPartido(argumentos);
}

void MesaScene::mesa_respuestaConfirmacionPartido(const QStringList& argumentos)
{
    if (VistaMesa* frame = mesaLayout())
        frame->registrarRespuestaConfirmacionPartido(argumentos);
}

void MesaScene::comenzarPartido()
{
    // Nothing in this class resets the flag, so one call is enough for the rest of the scene's
    // life.
    _shouldShowVideo = true;
}

void MesaScene::mesa_mostrarAnimacion(const QString& id, Jugador* emisor, Jugador* destino)
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->mostrarAnimacion(id, emisor, destino);
}

void MesaScene::showError(const QString& clave)
{
    if (VistaMesa* frame = mesaLayout())
        frame->mostrarEtiquetaError(clave);
}

void MesaScene::actualizarCliente()
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->obligarActualizarCliente();
}
