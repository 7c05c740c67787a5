// The running game and its scene stack against a fake link: the login flows, the stack
// operations and the running game's reactions to the dealer's connection notices.
#include "JuegoFixture.h"
#include "core/scenes/LoginScene.h"
#include "core/scenes/LogoutScene.h"
#include "core/scenes/MesaScene.h"
#include "model/Jugador.h"

using CE = ComunicacionEvent;

TEST_F(JuegoTest, creationRegistersRulesAndDealerAndWaitsInTheLoginScene)
{
    EXPECT_TRUE(MesaRules::registradas());
    ASSERT_TRUE(NetDealer::hayInstancia());
    EXPECT_EQ(NetDealer::instance().juegoDelegate(), juego.get());
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LoginScene"});
    EXPECT_EQ(NetDealer::instance().loginDelegate(), dynamic_cast<LoginNetDelegate*>(juego->scene()));
    EXPECT_TRUE(raiz.login->isVisible());
    EXPECT_EQ(juego->lobbyUI(), raiz.shell);
    EXPECT_TRUE(link->sent().isEmpty()); // the transport logs in by itself
}

TEST_F(JuegoTest, anOkLoginAsksForTheUsersDataAndPushesTheLobbyOnHisFirstUpdate)
{
    llega("0", {"OK"});
    EXPECT_EQ(link->sent(), QStringList({"37|100", "499|", "496|", "498|", "401|"}));
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LoginScene"});
    // Any update of the own player completes the login, the profile or not.
    llega("25", {YO, "900"});
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene"}));
    EXPECT_FALSE(raiz.login->isVisible());
    // The lobby scene wires the shell in its set-up order.
    EXPECT_EQ(raiz.shell->llamadas,
              QStringList({"setDelegateListaJugadores:scene", "registrarDatosUsuario", "askMeta",
                           "setDelegate:scene", "addListenersClasificacion", "updateSalas", "registerSaldo",
                           "registrarUsuarioOpciones", "setupLayout", "initRules", "initListaMesas",
                           "cargarValoresCrearMesa", "updateRankings"}));
    EXPECT_EQ(link->sent().mid(5), QStringList({"4|", "9|", "12|"}));
    // The login scene stays set up below, still the login delegate; a second update adds nothing.
    llega("37", perfil(YO));
    EXPECT_EQ(juego->numScenes(), 2);
    EXPECT_EQ(NetDealer::instance().loginDelegate(), dynamic_cast<LoginNetDelegate*>(juego->sceneAt(0)));
}

TEST_F(JuegoTest, theLobbyFeedsTheTableListOnceTheTablesAreReadyThenEachCreatedAndClosedOne)
{
    llega("0", {"OK"});
    llega("25", {YO, "900"});
    raiz.shell->llamadas.clear();
    llega("13", {"antes", "0", "7", "0", "10", "0", "2", "0", "0", "0;1", "0", ""});
    EXPECT_TRUE(raiz.shell->llamadas.isEmpty()); // nothing before the table list
    llega("12", {"b", "1", "0", "0", "0", "10", "0", "2", "0", "sin", "0", "0;1",
                 "a", "2", "0", "0", "0", "10", "0", "2", "0", "sin", "0", "0;1"});
    EXPECT_EQ(raiz.shell->llamadas, QStringList({"agregarMesa:a", "agregarMesa:b"}));
    raiz.shell->llamadas.clear();
    llega("13", {"c", "0", "7", "0", "10", "0", "2", "0", "0", "0;1", "0", ""});
    llega("14", {"a"});
    EXPECT_EQ(raiz.shell->llamadas, QStringList({"agregarMesa:c", "mesaCerrada:a"}));
}

TEST_F(JuegoTest, aReconnectionLoginGoesToTheTableViewAndThenToTheTableScene)
{
    llega("0", {"RECONEXION"});
    EXPECT_EQ(raiz.shell->llamadas, QStringList{"irAVistaMesa"});
    llega("37", perfil(YO));
    EXPECT_EQ(link->sent().mid(5), QStringList({"47|", "4|", "9|", "12|"}));
    llega("15", {"m7", "-", "-", "-", "300", "3", "-", "pub", "con", "1", "0;x"});
    llega("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    EXPECT_EQ(raiz.shell->llamadas.last(), "jugar:m7");
    EXPECT_EQ(NetDealer::instance().mesaDelegate(), dynamic_cast<MesaNetDelegate*>(juego->scene()));
    // Leaving the table pops the table scene and brings the lobby view back.
    llega("24", {"m7", YO});
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene"}));
    EXPECT_EQ(raiz.shell->llamadas.last(), "dejoDeJugar");
    EXPECT_EQ(NetDealer::instance().mesaDelegate(), nullptr);
}

// A family table scene that writes down the table events it is given.
class MesaSceneGrabadora : public MesaScene {
public:
    explicit MesaSceneGrabadora(Mesa* mesa) : MesaScene(mesa) {}
    QStringList eventos;

protected:
    void onJoinJugador(const platform::Event& e) override { eventos << e.type; }
    void onLeaveJugador(const platform::Event& e) override { eventos << e.type; }
    void onStateChange(const platform::Event& e) override { eventos << e.type; }
};

TEST_F(JuegoTest, aTableSceneHearsItsTablesEventsOnlyWhileSetUp)
{
    Mesa mesa(QStringLiteral("m9"));
    auto escena = std::make_unique<MesaSceneGrabadora>(&mesa);
    QPointer<MesaSceneGrabadora> grabadora = escena.get();
    juego->pushScene(std::move(escena));
    const QStringList tipos{Mesa::EVENT_JOIN_JUGADOR, Mesa::EVENT_LEAVE_JUGADOR, Mesa::EVENT_STATE_CHANGE};
    for (const QString& tipo : tipos)
        mesa.dispatchEvent(platform::Event(tipo));
    EXPECT_EQ(grabadora->eventos, tipos);
    juego->popScene();
    for (const QString& tipo : tipos) {
        mesa.dispatchEvent(platform::Event(tipo));
        EXPECT_FALSE(mesa.hasEventListener(tipo)) << tipo.toStdString();
    }
    ASSERT_TRUE(grabadora);
    EXPECT_EQ(grabadora->eventos, tipos);
}

TEST_F(JuegoTest, otherLoginAnswersLeaveTheLoginSceneWaiting)
{
    llega("0", {"QUIZAS"});
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LoginScene"});
}

TEST_F(JuegoTest, theStackIgnoresNullScenesAndTearsDownTopFirst)
{
    QStringList log;
    juego->pushScene(nullptr);
    juego->swapScene(nullptr);
    EXPECT_EQ(juego->numScenes(), 1);
    juego->pushScene(std::make_unique<EscenaGrabadora>("A", &log));
    juego->pushScene(std::make_unique<EscenaGrabadora>("B", &log));
    EXPECT_EQ(juego->scene()->owner(), juego.get());
    EXPECT_EQ(juego->sceneAt(1)->owner(), juego.get()); // lower scenes stay set up
    juego->swapScene(std::make_unique<EscenaGrabadora>("C", &log));
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "A", "C"}));
    juego->gotoLogout();
    EXPECT_EQ(log, QStringList({"setUp:A", "setUp:B", "tearDown:B", "setUp:C", "tearDown:C", "tearDown:A"}));
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LogoutScene"});
    EXPECT_EQ(NetDealer::instance().loginDelegate(), nullptr);
    juego->popScene();
    juego->popScene();
    EXPECT_EQ(juego->scene(), nullptr);
}

TEST_F(JuegoTest, serverLogoutClosesTheLinkAndShowsTheGoodbyeViewAboveTheCannotConnectWindow)
{
    enLaMesa();
    llega("3");
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LogoutScene"});
    EXPECT_EQ(link->voluntaryCloses(), 1);
    // The voluntary close's notice came inside the set-up: the window first, the view above it.
    const QStringList& ll = raiz.shell->llamadas;
    EXPECT_EQ(ll.mid(ll.size() - 5),
              QStringList({"dejoDeJugar", "setDelegateListaJugadores:null", "setDelegate:null",
                           "removeListenersClasificacion", "informarErrorConectar"}));
    platform::View* adios = raiz.root.child("logout");
    ASSERT_NE(adios, nullptr);
    EXPECT_EQ(adios->pos(), QPointF(375, 275));
    EXPECT_GT(raiz.root.childIndex(adios), raiz.root.childIndex(raiz.shell));
    // The window's OK goes to the goodbye view again, a single one.
    raiz.shell->alAceptar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LogoutScene"});
    int vistas = 0;
    for (platform::View* v : raiz.root.childViews())
        vistas += v->name() == "logout";
    EXPECT_EQ(vistas, 1);
}

TEST_F(JuegoTest, aGiveUpAtATableCountsDownToARestartInPlace)
{
    enLaMesa();
    link->notify(CE::EVENT_RECONEXION_ALTO_NIVEL);
    EXPECT_EQ(raiz.shell->llamadas.last(), "informarReconexionAltoNivel");
    EXPECT_EQ(link->voluntaryCloses(), 0);
    raiz.shell->alReconectar();
    EXPECT_EQ(raiz.reinicios, QList<bool>{false});
}

TEST_F(JuegoTest, aGiveUpInTheLobbyClosesAndOffersTheWayOut)
{
    enElLobby();
    link->notify(CE::EVENT_RECONEXION_ALTO_NIVEL);
    EXPECT_EQ(link->voluntaryCloses(), 1);
    EXPECT_EQ(raiz.shell->llamadas.last(), "informarErrorConectar");
    raiz.shell->alAceptar();
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LogoutScene"});
    EXPECT_NE(raiz.root.child("logout"), nullptr);
}

TEST_F(JuegoTest, aRefusedLoginOpensTheCannotConnectWindow)
{
    llega("666", {"0E123", ""});
    EXPECT_EQ(raiz.shell->llamadas, QStringList{"informarErrorConectar"});
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LoginScene"});
}

TEST_F(JuegoTest, connectionWideNoticesReachTheLobbyShell)
{
    enElLobby();
    raiz.shell->llamadas.clear();
    llega("514");
    llega("515");
    llega("80", {"3"});
    link->notify(CE::EVENT_PROBLEMAS_CONEXION);
    link->notify(CE::EVENT_CONEXION_REESTABLECIDA);
    llega("666", {"17E000", ""});
    EXPECT_EQ(raiz.shell->llamadas,
              QStringList({"cartelMantenimiento:1", "cartelMantenimiento:0", "avisoChatSuspendido:3",
                           "informarProblemasConexion", "informarConexonRestablecida",
                           "informarFormatoIncorrecto"}));
}

TEST_F(JuegoTest, withoutALobbyShellTheNoticesDoNothing)
{
    raiz.shell->removeFromParent();
    delete raiz.shell;
    EXPECT_EQ(juego->lobbyUI(), nullptr);
    link->notify(CE::EVENT_TAPA_FINAL);
    link->notify(CE::EVENT_PROBLEMAS_CONEXION);
    llega("514");
    EXPECT_EQ(juego->tiposEscenas(), QStringList{"LoginScene"});
}

TEST_F(JuegoTest, reloadAsksTheMainViewForARestartThatIsNotFull)
{
    juego->reload();
    EXPECT_EQ(raiz.reinicios, QList<bool>{false});
}

// The server may answer a resume with a new session: the link logs in again and a second login
// answer arrives. The table and lists shown belong to the session that is gone, so it ends as a
// resume that failed: at a table the countdown to a restart, whose login finds the table the
// server holds the user at; in the lobby the way out. A second answer without a connection
// problem before it is no new session and changes nothing.
TEST_F(JuegoTest, aResumeAnsweredWithANewSessionEndsAsAFailedResume)
{
    enLaMesa();
    llega("0", {"OK"});
    EXPECT_FALSE(raiz.shell->llamadas.contains("informarReconexionAltoNivel"));
    link->notify(CE::EVENT_PROBLEMAS_CONEXION);
    link->notify(CE::EVENT_CONEXION_REESTABLECIDA);
    llega("0", {"RECONEXION"});
    EXPECT_FALSE(raiz.shell->llamadas.contains("informarReconexionAltoNivel"));

    link->notify(CE::EVENT_PROBLEMAS_CONEXION);
    llega("0", {"RECONEXION"});
    EXPECT_EQ(raiz.shell->llamadas.last(), "informarReconexionAltoNivel");
    EXPECT_EQ(link->voluntaryCloses(), 0);
    raiz.shell->alReconectar();
    EXPECT_EQ(raiz.reinicios, QList<bool>{false});
}

TEST_F(JuegoTest, aResumeAnsweredWithANewSessionInTheLobbyClosesAndOffersTheWayOut)
{
    enElLobby();
    link->notify(CE::EVENT_PROBLEMAS_CONEXION);
    llega("0", {"OK"});
    EXPECT_EQ(link->voluntaryCloses(), 1);
    EXPECT_EQ(raiz.shell->llamadas.last(), "informarErrorConectar");
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene"}));
}
