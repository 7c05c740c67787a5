#include "core/scenes/LobbyScene.h"

#include "config/Opciones.h"
#include "config/Usuario.h"
#include "config/air/AdsManager.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "core/scenes/MesaScene.h"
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
    AdsManager::init(Opciones::AdMob_ID(), owner->stage());
    dealer.setupJugadores();
    dealer.setupMesas();
}

void LobbyScene::tearDown()
{
    Usuario::removeListenersOf(this);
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
