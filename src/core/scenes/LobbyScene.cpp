#include "core/scenes/LobbyScene.h"

#include "config/Opciones.h"
#include "config/Usuario.h"
#include "config/air/AdsManager.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "core/scenes/MesaScene.h"
#include "event/MesaEvent.h"
#include "model/registry/MesasOnline.h"
#include "platform/Log.h"

LobbyScene::LobbyScene() : baseScene(QString::fromLatin1(TYPE)) {}

void LobbyScene::setUp(Juego* owner)
{
    baseScene::setUp(owner);
    NetDealer& dealer = NetDealer::instance();
    dealer.setLobbyDelegate(this);
    Usuario::addEventListener(QString::fromLatin1(Usuario::EVENT_JOIN_MESA), this,
                              [this](const platform::Event& e) { alEntrarMesa(e); });
    if (VistaLobby* lobby = owner->lobbyUI())
        lobby->registerSaldo();
    MesasOnline::addEventListener(QString::fromLatin1(MesasOnline::EVENT_READY), this,
                                  [this](const platform::Event&) { onMesasReady(); });
    if (VistaLobby* lobby = owner->lobbyUI()) {
        lobby->initListaMesas();
        lobby->cargarValoresCrearMesa();
    }
    AdsManager::init(Opciones::AdMob_ID(), owner->stage());
    dealer.setupJugadores();
    dealer.setupMesas();
}

// The table feed: every registry table once the registry is ready, then each created and
// removed one, while the shell exists.
void LobbyScene::onMesasReady()
{
    MesasOnline::removeEventListener(QString::fromLatin1(MesasOnline::EVENT_READY), this);
    MesasOnline::addEventListener(QString::fromLatin1(MesasOnline::EVENT_MESA_CREATED), this,
                                  [this](const platform::Event& e) { alCambiarMesa(e, true); });
    MesasOnline::addEventListener(QString::fromLatin1(MesasOnline::EVENT_MESA_REMOVED), this,
                                  [this](const platform::Event& e) { alCambiarMesa(e, false); });
    VistaLobby* lobby = owner() ? owner()->lobbyUI() : nullptr;
    if (lobby)
        MesasOnline::forEach([lobby](Mesa* m) { lobby->agregarMesa(m); });
}

void LobbyScene::alCambiarMesa(const platform::Event& e, bool creada)
{
    const auto* me = e.as<MesaEvent>();
    VistaLobby* lobby = owner() ? owner()->lobbyUI() : nullptr;
    if (!me || !me->mesa || !lobby)
        return;
    if (creada)
        lobby->agregarMesa(me->mesa);
    else
        lobby->mesaCerrada(me->mesa);
}

void LobbyScene::tearDown()
{
    Usuario::removeListenersOf(this);
    MesasOnline::removeListenersOf(this);
    if (NetDealer::hayInstancia() && NetDealer::instance().lobbyDelegate() == this)
        NetDealer::instance().setLobbyDelegate(nullptr);
    baseScene::tearDown();
}

void LobbyScene::alEntrarMesa(const platform::Event&)
{
    Juego* juego = owner();
    Mesa* mesa = Usuario::configurado() ? Usuario::mesa() : nullptr;
    if (!juego || !mesa)
        return;
    juego->pushScene(Factory::crearMesaScene(mesa));
}

void LobbyScene::error_IntegrarMesa(const QString& errorText)
{
    qCDebug(lcLobby) << "join refused:" << errorText;
}

void LobbyScene::error_CrearMesa(const QString& errorText)
{
    qCDebug(lcLobby) << "table creation refused:" << errorText;
}

void LobbyScene::error_cambiarNick(const QString& errorText)
{
    qCDebug(lcLobby) << "nickname change refused:" << errorText;
}

void LobbyScene::exitoCambioNick() {}

void LobbyScene::habilitarCambioNick() {}

void LobbyScene::net_BusquedaReady(const QList<Jugador*>& jugadores)
{
    qCDebug(lcLobby) << "search found" << jugadores.size() << "players";
}
