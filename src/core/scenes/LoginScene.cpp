/*
 * Takes the user from the server's login answer to the lobby. Both kinds of successful answer meet
 * in pedirDatosUsuario(), which waits for one update of the user's player and sends the data
 * requests; that update hides the login view and pushes the lobby. esperando_ tells whether the
 * wait is open, and reconexion_ whether to ask for the interrupted game as well.
 */
#include "core/scenes/LoginScene.h"

#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LobbyScene.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "platform/View.h"

namespace {
constexpr auto NOMBRE_LOGIN = "login";
}

LoginScene::LoginScene() : baseScene(QString::fromLatin1(TYPE)) {}

void LoginScene::setUp(Juego* owner)
{
    baseScene::setUp(owner);
    NetDealer::instance().setLoginDelegate(this);
    if (platform::View* vista = loginUI())
        vista->setVisible(true);
}

void LoginScene::tearDown()
{
    // Ends an open wait first, so a late update cannot push a lobby from a scene already torn
    // down.
    dejarDeEsperar();
    if (NetDealer::hayInstancia() && NetDealer::instance().loginDelegate() == this)
        NetDealer::instance().setLoginDelegate(nullptr);
    baseScene::tearDown();
}

platform::View* LoginScene::loginUI() const
{
    Juego* juego = owner();
    platform::View* root = juego ? juego->root() : nullptr;
    return root ? root->child(QLatin1String(NOMBRE_LOGIN)) : nullptr;
}

void LoginScene::doLogin()
{
    reconexion_ = false;
    pedirDatosUsuario();
}

void LoginScene::esReconexion()
{
    reconexion_ = true;
    pedirDatosUsuario();
    if (owner())
        if (VistaLobby* lobby = owner()->lobbyUI())
            lobby->irAVistaMesa();
}

void LoginScene::error_login(const QString& errorText)
{
    qCDebug(lcStart) << "login refused:" << errorText;
    if (owner())
        owner()->error_cantConnect();
}

void LoginScene::pedirDatosUsuario()
{
    Jugador* yo = Usuario::jugador();
    if (!yo) {
        qCDebug(lcStart) << "login answered without a configured user";
        return;
    }
    // Flag and listener come before update(), so even an immediate answer is caught. A second
    // login answer during the wait repeats the requests but adds no listener.
    if (!esperando_) {
        esperando_ = true;
        yo->addOnceListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                            [this](const platform::Event& e) { alActualizarUsuario(e); });
    }
    yo->update();
    NetDealer& dealer = NetDealer::instance();
    dealer.consultarVidas();
    dealer.consultarTipoCambioVidas();
    dealer.consultarVip();
    dealer.consultarCostoCambioNick();
}

void LoginScene::alActualizarUsuario(const platform::Event&)
{
    // The listener was for one event only; clearing the flag lets a later login wait again.
    esperando_ = false;
    Juego* juego = owner();
    if (!juego)
        return;
    if (reconexion_)
        NetDealer::instance().requestReconexion();
    if (platform::View* vista = loginUI())
        vista->setVisible(false);
    juego->pushScene(Factory::crearLobbyScene());
}

void LoginScene::dejarDeEsperar()
{
    if (!esperando_)
        return;
    esperando_ = false;
    if (Jugador* yo = Usuario::configurado() ? Usuario::jugador() : nullptr)
        yo->removeListenersOf(this);
}
