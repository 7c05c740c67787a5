// The whole client against the scripted server over loopback: the main view started from the
// page's parameters, the real socket transport, dealer, scenes, login view and lobby shell.
#include "ComunicacionLogicaServidor/LimitesEnlace.h"
#include "DebugCapture.h"
#include "FakeServices.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "LayoutCheck.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "UI/Idioma.h"
#include "UI/Login.h"
#include "UI/Logout.h"
#include "UI/Main.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/ContenedorSalas.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/Lobby.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/ventanas/Ventana.h"
#include "ViewHelpers.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "conga/CongaRules.h"
#include "core/ChatManager.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString KEY = QStringLiteral("qwertyu");
const QString YO = QStringLiteral("100");
const QString PASSWORD = QStringLiteral("pw-de-ana");

QStringList perfil(const QString& id, const QString& saldo)
{
    return {id, "-", "Perez", "1990-01-01", "F",  saldo, "10", "5", "1",
            "", "",  "2",     "1500",       "30", "4",   "1",  "1"};
}

class Cliente : public ::testing::Test {
protected:
    void SetUp() override
    {
        reiniciarTodo();
        peer = std::make_unique<testkit::ScriptedPeer>(KEY);
        ASSERT_TRUE(peer->listen());
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", KEY}});
        Main::registrarVistas(*fx.assets);
        stage = std::make_unique<platform::Stage>();
        main = new Main();
        stage->add(main);
        main->addEventListener(QString::fromLatin1(Main::UI_READY), &owner,
                               [this](const platform::Event&) { ++anuncios; });
    }

    void TearDown() override
    {
        delete main;
        stage.reset();
        reiniciarTodo();
        peer.reset();
        peer2.reset();
        testkit::spinPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void reiniciarTodo() { testkit::reiniciarCliente(); }

    QVariantMap parametros() const
    {
        return {{"idJugadorWeb", YO},
                {"nickWeb", "Ana Maria"},
                {"passwordWeb", PASSWORD},
                {"modalidadWeb", "conga"},
                {"idiomaWeb", "es"},
                {"salas", "1|Sala Norte"},
                {"puertos", QString::number(peer->port())}};
    }
    void iniciar(const QVariantMap& p)
    {
        main->startGame(p);
        fx.scheduler.advance(0); // the packaged language file
    }

    static bool spin(const std::function<bool()>& cond) { return testkit::spinUntil(cond, 15000); }
    bool llegaron(testkit::ScriptedPeer& p, int n)
    {
        return spin([&] { return p.messages().size() >= n; });
    }
    QStringList textos(testkit::ScriptedPeer& p, int desde) const
    {
        QStringList r;
        const auto m = p.messages();
        for (int i = desde; i < m.size(); ++i)
            r << m[i].text;
        return r;
    }
    QStringList escenas() const { return main->juego() ? main->juego()->tiposEscenas() : QStringList{}; }

    // Connected, logged in with the answer, the own profile answered.
    void entrar(testkit::ScriptedPeer& p, const QString& respuesta, int desde = 0)
    {
        ASSERT_TRUE(llegaron(p, desde + 1));
        const auto record = p.messages().at(desde);
        ASSERT_EQ(record.code, "0");
        EXPECT_EQ(record.args.mid(1, 2), QStringList({YO, PASSWORD}));
        p.sendText("0|" + respuesta);
        ASSERT_TRUE(llegaron(p, desde + 6));
        EXPECT_EQ(textos(p, desde + 1), QStringList({"37|100", "499|", "496|", "498|", "401|"}));
        p.send("37", perfil(YO, "1250000"));
        ASSERT_TRUE(spin([&] { return escenas().size() >= 2; }));
    }
    void sentadoEnLaMesa()
    {
        entrar(*peer, "RECONEXION");
        peer->send("15", {"m7", "-", "-", "-", "300", "3", "-", "pub", "con", "1", "0;x"});
        peer->send("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
        ASSERT_TRUE(spin([&] { return escenas().size() == 3; }));
    }
    // The shell's open window of that type, wherever on the stage it opened.
    Ventana* ventanaDelShell(int tipo) const
    {
        for (QGraphicsItem* it : stage->scene()->items())
            if (auto* w = dynamic_cast<Ventana*>(it); w && w->tipoVentana() == tipo)
                return w;
        return nullptr;
    }
    // The window is what the player sees and reaches: the pointer lands on its OK button, and the
    // stage's picture (as --screenshot writes it) shows its panel where the login view would be.
    void seVeArribaDeTodo(Ventana* ventana)
    {
        fx.scheduler.advance(1000); // the window's entrance
        platform::View* blanco = stage->pointer().targetAt(testkit::centreOf(ventana->botonAceptar()));
        EXPECT_TRUE(blanco && ventana->botonAceptar()->containsView(blanco));
        const QPoint centro = ventana->fondo()->stageBounds().center().toPoint();
        const QImage con = stage->renderToImage();
        ventana->setVisible(false);
        const QImage sin = stage->renderToImage();
        ventana->setVisible(true);
        EXPECT_NE(con.pixel(centro), sin.pixel(centro));
        if (!qEnvironmentVariableIsEmpty("CARDCLIENT_TEST_PNG"))
            con.save(qEnvironmentVariable("CARDCLIENT_TEST_PNG") + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    }
    // OK on the cannot-connect window leads to the goodbye view.
    void okLlevaALaDespedida()
    {
        ASSERT_TRUE(testkit::click(ventanaDelShell(Ventana::ERROR_CONECTAR)->botonAceptar()));
        EXPECT_EQ(escenas(), QStringList{"LogoutScene"});
        auto* adios = main->child<Logout>("logout");
        ASSERT_NE(adios, nullptr);
        EXPECT_EQ(main->childIndex(adios), main->numChildren() - 1);
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    std::unique_ptr<testkit::ScriptedPeer> peer;
    std::unique_ptr<testkit::ScriptedPeer> peer2;
    std::unique_ptr<platform::Stage> stage;
    Main* main = nullptr;
    QObject owner;
    int anuncios = 0;
};

} // namespace

TEST_F(Cliente, startsFromTheParametersLogsInAndShowsTheLobbyWithTheUsersData)
{
    EXPECT_EQ(main->pantalla(), "Loader");
    iniciar(parametros());
    EXPECT_EQ(main->pantalla(), "Login");
    EXPECT_EQ(anuncios, 1);
    ASSERT_NE(main->login(), nullptr);
    EXPECT_TRUE(main->login()->isVisible());
    EXPECT_TRUE(Factory::registrada());
    EXPECT_NE(dynamic_cast<CongaRules*>(&MesaRules::instance()), nullptr);
    EXPECT_EQ(escenas(), QStringList{"LoginScene"});

    entrar(*peer, "OK");
    EXPECT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene"}));
    EXPECT_FALSE(main->login()->isVisible());
    ASSERT_TRUE(llegaron(*peer, 17));
    EXPECT_EQ(textos(*peer, 6), QStringList({"4|", "9|", "12|", "301|mesa", "301|optAudio", "301|optIdioma",
                                             "301|rewardStatus", "301|rewardAmount", "301|rewardMessage",
                                             "301|dobleClick", "301|parametrosCrearMesa"}));
    // In full at registration; the short form comes with the first update.
    EXPECT_EQ(testkit::textOf(main->lobby(), "saldo.etiquetaSaldo"), "1250000");
    EXPECT_EQ(testkit::textOf(main->lobby(), "lobbyPagina.panelJugarAhora.nombre"), "Ana");
    EXPECT_EQ(testkit::textOf(main->lobby(), "lobbyPagina.listaJugadores.contenedorSalas.LBL_Output"),
              "Sala Norte");

    // The page's module finishing to load again changes nothing.
    main->startGame(parametros());
    EXPECT_EQ(anuncios, 1);
    EXPECT_EQ(peer->connections(), 1);
}

TEST_F(Cliente, aReconnectionLoginLandsAtTheTable)
{
    iniciar(parametros());
    sentadoEnLaMesa();
    EXPECT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    EXPECT_EQ(textos(*peer, 6).first(), "47|");
    EXPECT_EQ(main->lobby()->frame(), 10);
    EXPECT_FALSE(main->lobby()->lobby()->isVisible());
    EXPECT_EQ(main->lobby()->layoutJuegoGral()->mesa()->nombre(), "m7");
}

TEST_F(Cliente, aRestartInPlaceClearsTheRegistriesClosesTearsDownTopFirstAndConnectsAgain)
{
    iniciar(parametros());
    sentadoEnLaMesa();
    QPointer<Juego> viejo = main->juego();
    QPointer<Login> vistaVieja = main->login();
    EXPECT_GE(JugadoresOnline::count(), 3);
    testkit::DebugCapture captura;
    main->reloadImpl(false);

    EXPECT_EQ(MesasOnline::count(), 0);
    EXPECT_EQ(JugadoresOnline::count(), 1); // the user's own player stays
    QStringList bajas;
    for (const QString& l : testkit::DebugCapture::lines())
        if (l.contains("TEARING DOWN"))
            bajas << l.section('"', 1, 1);
    EXPECT_EQ(bajas, QStringList({"MesaScene", "LobbyScene", "LoginScene"}));
    ASSERT_TRUE(spin([&] { return peer->count("closed") == 1; }));
    EXPECT_EQ(peer->messages().last().text, "3|fin");

    // A fresh start: new views, a new running game with the same settings, a new connection.
    EXPECT_EQ(main->pantalla(), "Login");
    EXPECT_EQ(anuncios, 2);
    EXPECT_NE(main->login(), vistaVieja.data());
    EXPECT_NE(main->juego(), viejo.data());
    EXPECT_EQ(escenas(), QStringList{"LoginScene"});
    const int antes = int(peer->messages().size());
    ASSERT_TRUE(spin([&] { return peer->connections() == 2; }));
    entrar(*peer, "OK", antes);
    EXPECT_EQ(Usuario::nickname(), "Ana Maria");
}

TEST_F(Cliente, aRoomChangeRestartsOnTheSecondRoomsPort)
{
    peer2 = std::make_unique<testkit::ScriptedPeer>(KEY);
    ASSERT_TRUE(peer2->listen());
    QVariantMap p = parametros();
    p["salas"] = "1|Norte|2|Sur";
    p["puertos"] = QString::number(peer->port()) + "|" + QString::number(peer2->port());
    iniciar(p);
    entrar(*peer, "OK");

    EXPECT_FALSE(main->gotoSala("3"));
    EXPECT_FALSE(main->gotoSala("Sur"));
    EXPECT_TRUE(main->gotoSala("2"));
    EXPECT_EQ(Servidor::salaActual(), "2");
    EXPECT_EQ(Servidor::puerto(), peer2->port());
    ASSERT_TRUE(spin([&] { return peer->count("closed") == 1; }));
    entrar(*peer2, "OK");
    EXPECT_EQ(testkit::textOf(main->lobby(), "lobbyPagina.listaJugadores.contenedorSalas.LBL_Output"), "Sur");
    EXPECT_EQ(peer->connections(), 1);
}

// The player changes room as a player does: a press on the room's name opens the list over the
// panels below it, a press where the second room is drawn picks it, and the client closes and
// logs in to that room's port.
TEST_F(Cliente, pressingTheSecondRoomInTheOpenListMovesToIt)
{
    peer2 = std::make_unique<testkit::ScriptedPeer>(KEY);
    ASSERT_TRUE(peer2->listen());
    QVariantMap p = parametros();
    // Outside the Conga modes, whose web build hands a room change to the hosting page.
    p["modalidadWeb"] = "buraco";
    p["salas"] = "1|Norte|2|Sur";
    p["puertos"] = QString::number(peer->port()) + "|" + QString::number(peer2->port());
    iniciar(p);
    entrar(*peer, "OK");
    auto* salas = testkit::findView(main->lobby(), "lobbyPagina.listaJugadores.contenedorSalas");
    ASSERT_NE(salas, nullptr);
    auto* selector = static_cast<ContenedorSalas*>(salas);
    ASSERT_TRUE(testkit::click(selector->output()));
    platform::TextField* sur = selector->boton(1);
    ASSERT_TRUE(sur->isVisible());
    // What the player sees at the second room's place is that entry, above the ranking panels.
    const QPointF donde = testkit::centreOf(sur);
    EXPECT_EQ(stage->pointer().targetAt(donde), sur);
    EXPECT_EQ(testkit::LayoutCheck(*stage).findingsAbout("*contenedorSalas*"), QStringList());

    ASSERT_TRUE(testkit::clickAt(sur, donde));
    EXPECT_EQ(Servidor::salaActual(), "2");
    ASSERT_TRUE(spin([&] { return peer->count("closed") == 1; }));
    entrar(*peer2, "OK");
    EXPECT_EQ(testkit::textOf(main->lobby(), "lobbyPagina.listaJugadores.contenedorSalas.LBL_Output"), "Sur");
}

TEST_F(Cliente, anOpenRoomListClosesWithTheLobbyAndLeavesNothingOnTheStage)
{
    QVariantMap p = parametros();
    p["salas"] = "1|Norte|2|Sur";
    iniciar(p);
    entrar(*peer, "OK");
    auto* selector = static_cast<ContenedorSalas*>(
        testkit::findView(main->lobby(), "lobbyPagina.listaJugadores.contenedorSalas"));
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(testkit::click(selector->output()));
    EXPECT_EQ(selector->window()->parentView(), stage->layer(platform::Layer::DropDowns));
    // A second press closes it, back in its place under the label.
    ASSERT_TRUE(testkit::click(selector->output()));
    EXPECT_FALSE(selector->window()->isVisible());
    EXPECT_EQ(selector->window()->parentView(), selector);
    // Open again, then the lobby page goes (a table view): the list goes with it.
    ASSERT_TRUE(testkit::click(selector->output()));
    main->lobby()->lobby()->setVisible(false);
    EXPECT_FALSE(selector->window()->isVisible());
    EXPECT_EQ(stage->layer(platform::Layer::DropDowns)->numChildren(), 0);
}

TEST_F(Cliente, aRoomRedirectOnLoginMovesToThatRoom)
{
    peer2 = std::make_unique<testkit::ScriptedPeer>(KEY);
    ASSERT_TRUE(peer2->listen());
    QVariantMap p = parametros();
    p["salas"] = "1|Norte|2|Sur";
    p["puertos"] = QString::number(peer->port()) + "|" + QString::number(peer2->port());
    iniciar(p);
    ASSERT_TRUE(llegaron(*peer, 1));
    peer->send("666", {"0E888", "2"});
    // The move comes on the turn after the dealer's handler.
    ASSERT_TRUE(spin([&] {
        fx.scheduler.advance(0);
        return Servidor::salaActual() == "2";
    }));
    entrar(*peer2, "OK");
}

TEST_F(Cliente, aGiveUpAtATableCountsDownFromFiveAndRestarts)
{
    iniciar(parametros());
    sentadoEnLaMesa();
    QPointer<Juego> viejo = main->juego();
    peer->closeFrame();
    ASSERT_TRUE(spin([&] { return ventanaDelShell(Ventana::RECONEXION_ALTO_NIVEL) != nullptr; }));
    Ventana* cartel = ventanaDelShell(Ventana::RECONEXION_ALTO_NIVEL);
    EXPECT_TRUE(cartel->descripcion()->text().endsWith("... 5"));
    for (int s = 4; s >= 0; --s) {
        fx.scheduler.advance(1000);
        EXPECT_TRUE(cartel->descripcion()->text().endsWith(QStringLiteral("... %1").arg(s)));
    }
    EXPECT_EQ(main->juego(), viejo.data());
    fx.scheduler.advance(1000);
    EXPECT_NE(main->juego(), viejo.data());
    EXPECT_EQ(escenas(), QStringList{"LoginScene"});
    ASSERT_TRUE(spin([&] { return peer->connections() == 2; }));
}

TEST_F(Cliente, aGiveUpInTheLobbyLeadsThroughTheCannotConnectWindowToTheGoodbyeView)
{
    iniciar(parametros());
    entrar(*peer, "OK");
    peer->closeFrame();
    ASSERT_TRUE(spin([&] { return ventanaDelShell(Ventana::ERROR_CONECTAR) != nullptr; }));
    EXPECT_EQ(ventanaDelShell(Ventana::RECONEXION_ALTO_NIVEL), nullptr);
    ASSERT_TRUE(testkit::click(ventanaDelShell(Ventana::ERROR_CONECTAR)->botonAceptar()));
    EXPECT_EQ(escenas(), QStringList{"LogoutScene"});
    auto* adios = main->child<Logout>("logout");
    ASSERT_NE(adios, nullptr);
    EXPECT_EQ(adios->etiquetaLogout()->text(), "¡Gracias por jugar! Te esperamos pronto.");
    EXPECT_EQ(main->childIndex(adios), main->numChildren() - 1);

    // The reconnect button restarts the client into a new login.
    ASSERT_TRUE(testkit::click(adios->botonReconectar()));
    EXPECT_EQ(main->pantalla(), "Login");
    EXPECT_EQ(escenas(), QStringList{"LoginScene"});
    ASSERT_TRUE(spin([&] { return peer->connections() == 2; }));
}

TEST_F(Cliente, aStartWithoutPasswordOrWithTooFewPortsShowsWhyAndConnectsNowhere)
{
    QVariantMap sinClave = parametros();
    sinClave.remove("passwordWeb");
    iniciar(sinClave);
    EXPECT_EQ(main->juego(), nullptr);
    EXPECT_FALSE(main->login()->reloj()->isVisible());
    EXPECT_TRUE(main->login()->campoMensaje()->isVisible());
    EXPECT_TRUE(main->login()->campoMensaje()->text().contains("passwordWeb"));

    Servidor::setSalaActual("3"); // one port only
    Usuario::jugador()->setPassword(PASSWORD);
    main->reloadImpl(false);
    EXPECT_EQ(main->juego(), nullptr);
    EXPECT_TRUE(main->login()->campoMensaje()->text().contains("La sala 3 no tiene puerto"));
    testkit::spinPending();
    EXPECT_EQ(peer->connections(), 0);
}

TEST_F(Cliente, theLobbyFillsItsListsGoesToTheTableAndBackAndShowsTheServersRefusals)
{
    iniciar(parametros());
    entrar(*peer, "OK");
    ASSERT_TRUE(llegaron(*peer, 17));
    FondoFijo* shell = main->lobby();
    peer->send("4", {"201", "Zoe", "0", "1", "202", "Beto", "0", "2"});
    peer->send("12", {"m1", "1", "0", "-", "-", "200", "-", "4", "0", "con", "0", "0;1"});
    ASSERT_TRUE(spin([&] {
        fx.scheduler.advance(0);
        return shell->lobby()->listaJugadores()->filasVisibles() == QStringList({"Ana Maria", "Beto", "Zoe"});
    }));
    ASSERT_TRUE(llegaron(*peer, 18));
    EXPECT_EQ(peer->messages().at(17).text, "56|FAV");

    // The user enters a table: the table view comes on the frame tick; leaving brings the lobby.
    peer->send("23", {"m1", YO, "", "1", ""});
    ASSERT_TRUE(spin([&] { return escenas().size() == 3; }));
    fx.scheduler.frames(9);
    EXPECT_EQ(shell->frame(), 10);
    EXPECT_FALSE(shell->lobby()->isVisible());
    EXPECT_EQ(shell->layoutJuegoGral()->mesa()->nombre(), "m1");
    peer->send("24", {"m1", YO});
    ASSERT_TRUE(spin([&] { return escenas().size() == 2; }));
    fx.scheduler.frames(10);
    EXPECT_EQ(shell->frame(), 1);
    EXPECT_TRUE(shell->lobby()->isVisible());

    const std::pair<const char*, int> refusals[] = {{"17E102", Ventana::ERROR_PASSWORD_INVALIDO},
                                                    {"17E101", Ventana::OBTENER_CREDITOS},
                                                    {"10E100", Ventana::ERROR_NIVEL_INSUFICIENTE},
                                                    {"10E105", Ventana::ERROR_NOMBRE_MESA_YA_EXISTE}};
    for (const auto& [error, tipo] : refusals) {
        peer->send("666", {error});
        ASSERT_TRUE(spin([&] { return ventanaDelShell(tipo) != nullptr; })) << error;
        // Opened above whatever covers the stage: the top-most child of the main view.
        EXPECT_EQ(main->childAt(main->numChildren() - 1), ventanaDelShell(tipo));
    }
    peer->send("666", {"1023E1000"});
    ASSERT_TRUE(
        spin([&] { return main->childAt(main->numChildren() - 1)->name() == "ventanaVidasInsuficientes"; }));
}

// The player list of the largest room the protocol carries (100,000 players) is one frame of
// several megabytes: it arrives whole, and the lobby lists every player.
TEST_F(Cliente, theListOfARoomOfAHundredThousandPlayersLoads)
{
    iniciar(parametros());
    entrar(*peer, "OK");
    ASSERT_TRUE(spin([&] { return peer->codes().contains("4"); }));
    QStringList campos;
    campos.reserve(4 * 100000);
    for (int i = 0; i < 100000; ++i)
        campos << QString::number(10000000 + 37 * i) << QStringLiteral("Jugadora %1 del Norte").arg(i) << "0"
               << "3";
    peer->send("4", campos);
    ASSERT_TRUE(spin([&] { return JugadoresOnline::count() >= 100000; }));
    EXPECT_EQ(peer->connections(), 1);
    EXPECT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene"}));
}

// A server that sends a frame beyond the limit again on every resume: each is a failed attempt,
// so after the attempts the player gets the cannot-connect window, and nothing more is tried.
TEST_F(Cliente, anOverlongFrameOnEveryResumeEndsInTheCannotConnectWindow)
{
    iniciar(parametros());
    entrar(*peer, "OK");
    // Each character scrambles to at least two digits and a comma.
    peer->send("2", {QString(LimitesEnlace::MAX_TRAMA_BYTES / 3 + 1, QChar(u'7'))});
    for (int intento = 1; intento <= LimitesEnlace::CANT_MAX_INTENTOS; ++intento) {
        ASSERT_TRUE(spin([&] { return !peer->isConnected(); })) << intento;
        ASSERT_EQ(ventanaDelShell(Ventana::ERROR_CONECTAR), nullptr) << intento;
        fx.scheduler.advance(LimitesEnlace::ESPERA_REINTENTO_MS);
        if (intento < LimitesEnlace::CANT_MAX_INTENTOS) {
            ASSERT_TRUE(spin([&] { return peer->connections() == intento + 1; })) << intento;
        }
    }
    ASSERT_TRUE(spin([&] { return ventanaDelShell(Ventana::ERROR_CONECTAR) != nullptr; }));
    EXPECT_EQ(peer->connections(), LimitesEnlace::CANT_MAX_INTENTOS);
    fx.scheduler.advance(60000);
    testkit::spinPending();
    EXPECT_EQ(peer->connections(), LimitesEnlace::CANT_MAX_INTENTOS);
    okLlevaALaDespedida();
}

// The connection drops mid-hand and the server answers the resume with a new session: the table
// shown belongs to the session that is gone. It ends as a resume that fails: the countdown, then
// a restart whose login the server answers as a reconnection, and the user is back at the table
// the server holds him at.
TEST_F(Cliente, aResumeAnsweredWithANewSessionCountsDownAndReturnsToTheTable)
{
    iniciar(parametros());
    sentadoEnLaMesa();
    const auto logins = [this] { return int(peer->codes().count("0")); };
    peer->resumeWith(testkit::ScriptedPeer::Resume::NewSession);
    peer->drop();
    ASSERT_TRUE(spin([&] { return !peer->isConnected(); }));
    for (int tick = 0; tick < 8 && peer->connections() < 2; ++tick) {
        fx.scheduler.advance(LimitesEnlace::TIMER_PING);
        testkit::spinPending();
    }
    ASSERT_TRUE(spin([&] { return logins() == 2; })); // the link logged in on the new session
    peer->sendText("0|RECONEXION");
    ASSERT_TRUE(spin([&] { return ventanaDelShell(Ventana::RECONEXION_ALTO_NIVEL) != nullptr; }));
    fx.scheduler.advance(6000);
    EXPECT_EQ(escenas(), QStringList{"LoginScene"});

    ASSERT_TRUE(spin([&] { return logins() == 3; }));
    peer->sendText("0|RECONEXION");
    ASSERT_TRUE(spin([&] { return peer->codes().count("37") == 2; }));
    peer->send("37", perfil(YO, "1250000"));
    ASSERT_TRUE(spin([&] { return peer->codes().count("47") == 2; }));
    peer->send("15", {"m7", "-", "-", "-", "300", "3", "-", "pub", "con", "1", "0;x"});
    peer->send("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
    ASSERT_TRUE(spin([&] { return escenas().size() == 3; }));
    EXPECT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    EXPECT_EQ(main->lobby()->layoutJuegoGral()->mesa()->nombre(), "m7");
}
