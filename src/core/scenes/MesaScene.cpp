#include "core/scenes/MesaScene.h"

#include "config/Usuario.h"
#include "config/air/AdsManager.h"
#include "core/Juego.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/View.h"

MesaScene::MesaScene(Mesa* mesa) : baseScene(QString::fromLatin1(TYPE)), mesa_(mesa) {}

Mesa* MesaScene::mesa() const
{
    return mesa_;
}

void MesaScene::setUp(Juego* owner)
{
    baseScene::setUp(owner);
    if (VistaLobby* lobby = owner->lobbyUI())
        lobby->jugar(mesa_);
    Usuario::addEventListener(QString::fromLatin1(Usuario::EVENT_LEFT_MESA), this,
                              [this](const platform::Event& e) { alDejarMesa(e); });
    escucharMesa();
    NetDealer& dealer = NetDealer::instance();
    dealer.setMesaDelegate(this);
    dealer.setupManejoTimers();
    AdsManager::showAd();
}

void MesaScene::comenzarPartido()
{
    partidoComenzado_ = true;
}

void MesaScene::tearDown()
{
    if (NetDealer::hayInstancia()) {
        NetDealer& dealer = NetDealer::instance();
        if (dealer.mesaDelegate() == this)
            dealer.setMesaDelegate(nullptr);
        dealer.teardownManejoTimers();
    }
    VistaLobby* lobby = owner() ? owner()->lobbyUI() : nullptr;
    if (lobby)
        lobby->dejoDeJugar();
    Usuario::removeListenersOf(this);
    if (mesa_)
        mesa_->removeListenersOf(this);
    if (partidoComenzado_)
        AdsManager::offerV4VC(dynamic_cast<platform::View*>(lobby));
    baseScene::tearDown();
}

void MesaScene::escucharMesa()
{
    if (!mesa_)
        return;
    mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), this,
                            [this](const platform::Event& e) { alEntrarJugador(e); });
    mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_LEAVE_JUGADOR), this,
                            [this](const platform::Event& e) { alSalirJugador(e); });
    mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), this,
                            [this](const platform::Event& e) { alCambiarEstado(e); });
}

void MesaScene::alEntrarJugador(const platform::Event&) {}
void MesaScene::alSalirJugador(const platform::Event&) {}
void MesaScene::alCambiarEstado(const platform::Event&) {}

void MesaScene::alDejarMesa(const platform::Event&)
{
    Juego* juego = owner();
    if (juego && juego->scene() == this)
        juego->popScene();
}

void MesaScene::timerDelegate_showTurno(Jugador*, int, int) {}
void MesaScene::timerDelegate_showDesconexion(Jugador*, int) {}
void MesaScene::timerDelegate_showReconexion(Jugador*, int) {}
void MesaScene::mesa_confirmarPartido(const QStringList&) {}
void MesaScene::mesa_respuestaConfirmacionPartido(const QStringList&) {}
void MesaScene::mesa_mostrarAnimacion(const QString&, Jugador*, Jugador*) {}
void MesaScene::actualizarCliente() {}
