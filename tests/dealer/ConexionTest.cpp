/*
 * Checks how the dealer is registered, how it passes server messages and link notices on to the
 * scenes, and how it lets go of its link. Nearly every case injects a message or raises a notice
 * on the fake link and then compares the complete list of delegate calls, so an extra call fails a
 * test just as a missing one does. Closing cases also look at the lines sent and the kind of close
 * the link saw. The call list grows through a test, which is why the table-driven cases clear it
 * between rounds.
 */
#include "DealerFixture.h"

#include <stdexcept>

using CE = ComunicacionEvent;

// Uses no fixture, because the fixture would register a dealer. hayInstancia is the way to ask
// without risking the exception.
TEST(NetDealerRegistro, instanceBeforeAnyRegistrationFails)
{
    NetDealer::reiniciar();
    EXPECT_FALSE(NetDealer::hayInstancia());
    try {
        NetDealer::instance();
        ADD_FAILURE() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No NetDealer Registered");
    }
}

TEST_F(DealerTest, aNewRegistrationReplacesTheDealerAndTheOldOneHearsNoMore)
{
    auto l2 = std::make_unique<testkit::FakeLink>();
    // The raw pointer is taken before ownership moves into the dealer, so the test can still
    // inject through the link.
    testkit::FakeLink* link2 = l2.get();
    NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l2)));
    EXPECT_NE(&NetDealer::instance(), dealer);
    llega("0", {"OK"}); // the old link: its dealer no longer listens
    EXPECT_TRUE(escenas.calls.isEmpty());
    // Deferred deletions run only after the last use of the old link; from here on the test
    // touches link2 alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    link2->inject("514");
    EXPECT_TRUE(escenas.calls.isEmpty()); // the new dealer has no delegates yet
}

TEST_F(DealerTest, theLoginHandlerTakesOneAnswerWhateverItSays)
{
    struct Caso {
        QStringList respuesta;
        QStringList llamadas;
    };
    for (const Caso& c : {Caso{{"OK"}, {"doLogin"}}, Caso{{"RECONEXION"}, {"esReconexion"}}, Caso{{"NO"}, {}},
                          Caso{{}, {}}}) {
        // The first answer uses up the login handler, so each case needs a newly built dealer. The
        // framework's own SetUp and TearDown run only once around the whole loop. The delegates
        // are a member and outlive the rebuild, hence the clear that follows.
        TearDown();
        SetUp();
        escenas.calls.clear();
        // For "NO" and for an empty answer the expected list is empty although an "OK" follows: a
        // refusal spends the handler as well.
        llega("0", c.respuesta);
        llega("0", {"OK"}); // a later login answer reaches no handler
        EXPECT_EQ(escenas.calls, c.llamadas) << c.respuesta.join(",").toStdString();
    }
}

TEST_F(DealerTest, errorsAreRoutedByChannelAndInvalidArgumentsComeLast)
{
    struct Caso {
        const char* error;
        QStringList llamadas;
    };
    // The number before the E picks the channel: 17 and 1023 go to joining a table, 10 to creating
    // one, 400 to the nickname and 0 to login. The code 000 adds error_invalidArgs after the
    // channel's own call, so 17E000 gives two calls, while the unknown channel 99 gives just that
    // one, or none for 99E101.
    const Caso casos[] = {
        {"17E102", {"error_IntegrarMesa:17E102"}},
        {"1023E1000", {"error_IntegrarMesa:1023E1000"}},
        {"10E105", {"error_CrearMesa:10E105"}},
        {"400E400", {"error_cambiarNick:400E400"}},
        {"0E5", {"error_login:0E5"}},
        {"17E000", {"error_IntegrarMesa:17E000", "error_invalidArgs"}},
        {"99E000", {"error_invalidArgs"}},
        {"99E101", {}},
        {"0", {"error_login:0"}}, // no code at all is still the login channel
    };
    for (const Caso& c : casos) {
        escenas.calls.clear();
        // Only the first argument reaches the delegates; the two extra ones appear in no expected
        // call.
        llega("666", {c.error, "x", "mas"});
        EXPECT_EQ(escenas.calls, c.llamadas) << c.error;
    }
    escenas.calls.clear();
    // An error message without arguments is ignored, not taken for the login channel.
    llega("666");
    EXPECT_TRUE(escenas.calls.isEmpty());
}

TEST_F(DealerTest, aRoomRedirectIsFollowedOnlyToAKnownRoom)
{
    QStringList salas;
    NetDealer::setIrASala([&](const QString& sala) { salas << sala; });
    // Room 2 is one of the two ids in the fixture's start variables, so the callback receives it
    // instead of the login scene receiving an error.
    llega("666", {"0E888", "2"});
    EXPECT_EQ(salas, QStringList{"2"});
    EXPECT_TRUE(escenas.calls.isEmpty()); // the login scene gets no call

    // None of these is a configured room id: an unknown number, nothing at all, the name of a room
    // and one of the ports. takeFirst also empties the list for the next round.
    for (const char* sala : {"7", "", "Norte", "8186"}) {
        llega("666", {"0E888", sala});
        EXPECT_EQ(escenas.calls.takeFirst(), "error_login:0E888") << sala;
    }
    EXPECT_EQ(salas, QStringList{"2"});

    // Without a callback even the known room 1 falls back to the login error. Clearing it also
    // drops the lambda that refers to the local list.
    NetDealer::setIrASala({});
    llega("666", {"0E888", "1"});
    EXPECT_EQ(escenas.calls, QStringList{"error_login:0E888"});
}

TEST_F(DealerTest, theLinksNoticesReachTheRunningGame)
{
    link->notify(CE::EVENT_PROBLEMAS_CONEXION);
    link->notify(CE::EVENT_CONEXION_REESTABLECIDA);
    link->notify(CE::EVENT_TAPA_FINAL);
    EXPECT_EQ(escenas.calls,
              QStringList({"error_problemasConexion", "conexionRestablecida", "error_cantConnect"}));
}

TEST_F(DealerTest, aHighLevelReconnectionAtATableOnlyWarns)
{
    // The user's table decides the outcome. With one set, the scene is only warned and the link
    // stays open; the next test sends the same notice without a table and ends in a logout.
    Usuario::setMesa(mesa("m1"));
    link->notify(CE::EVENT_RECONEXION_ALTO_NIVEL);
    EXPECT_EQ(escenas.calls, QStringList{"error_willAltoNivel"});
    EXPECT_FALSE(link->closed());
}

TEST_F(DealerTest, aHighLevelReconnectionInTheLobbyLogsOutAndEndsWithCantConnect)
{
    // The notice makes the dealer send "3|fin" and close the link voluntarily, and that close
    // raises the notice which ends as error_cantConnect. The scene therefore gets one call, not a
    // warning followed by an error.
    link->notify(CE::EVENT_RECONEXION_ALTO_NIVEL);
    EXPECT_EQ(escenas.calls, QStringList{"error_cantConnect"});
    EXPECT_EQ(link->voluntaryCloses(), 1);
    EXPECT_EQ(link->sent(), QStringList{"3|fin"});
}

TEST_F(DealerTest, theServersOwnMessagesForTheRunningGame)
{
    llega("514");
    llega("515");
    llega("3");
    llega("80", {"7"});
    // Text that is no number counts as 0 and the suspension is still reported.
    llega("80", {"dias"});
    EXPECT_EQ(escenas.calls, QStringList({"srv_mantenimiento:true", "srv_mantenimiento:false", "gotoLogout",
                                          "net_chatSuspendido:7", "net_chatSuspendido:0"}));
}

TEST_F(DealerTest, callsOnDelegatesThatAreNotSetAreSkipped)
{
    dealer->setJuegoDelegate(nullptr);
    dealer->setLoginDelegate(nullptr);
    dealer->setLobbyDelegate(nullptr);
    dealer->setMesaDelegate(nullptr);
    // The clocks are switched on so that message 26 gets as far as the missing delegate instead of
    // being ignored earlier.
    dealer->setupManejoTimers();
    for (const char* code : {"514", "3", "910", "400", "70"})
        llega(code);
    llega("0", {"OK"});
    llega("666", {"17E000"});
    llega("26", {"5", "jugada", "0", "30"});
    link->notify(CE::EVENT_TAPA_FINAL);
    EXPECT_TRUE(escenas.calls.isEmpty());
}

TEST_F(DealerTest, aDestroyedSceneIsNoLongerCalled)
{
    auto escena = std::make_unique<testkit::RecordingDelegates>();
    dealer->setLobbyDelegate(escena.get());
    // Nobody tells the dealer that the scene is gone; its reference has to become null by itself.
    escena.reset();
    EXPECT_EQ(dealer->lobbyDelegate(), nullptr);
    llega("400");
    EXPECT_TRUE(escenas.calls.isEmpty());
}

TEST_F(DealerTest, logoutClosesVoluntarilyAndRoomChangeQuietly)
{
    // A room change sends the same farewell as a logout but closes the link in its own way. No
    // closing notice reaches the scene, and the dealer keeps the link.
    dealer->cambiarSala();
    EXPECT_EQ(link->roomChanges(), 1);
    EXPECT_EQ(link->sent(), QStringList{"3|fin"});
    EXPECT_TRUE(escenas.calls.isEmpty());
    EXPECT_TRUE(dealer->tieneEnlace());
}

TEST_F(DealerTest, logoutRaisesTheClosingNoticeThroughTheDealer)
{
    dealer->Logout();
    EXPECT_EQ(link->voluntaryCloses(), 1);
    EXPECT_EQ(escenas.calls, QStringList{"error_cantConnect"});
}

TEST_F(DealerTest, closeConnectionLetsGoOfTheLinkBeforeClosingIt)
{
    // A guarded pointer, because the test needs to know whether the link still exists once the
    // dealer has dropped it.
    QPointer<testkit::FakeLink> viejo(link);
    dealer->closeConnection();
    EXPECT_FALSE(dealer->tieneEnlace());
    ASSERT_TRUE(viejo);
    EXPECT_EQ(viejo->voluntaryCloses(), 1);
    EXPECT_TRUE(escenas.calls.isEmpty()); // its closing notice no longer reaches the dealer
    viejo->inject("514");
    EXPECT_TRUE(escenas.calls.isEmpty());
    dealer->sendLobbyChat("hola"); // nothing to send through
    // Without a link, a logout and a second close do nothing, so the farewell from the first close
    // remains the only line sent.
    dealer->Logout();
    dealer->closeConnection();
    EXPECT_EQ(viejo->sent(), QStringList{"3|fin"});
}

TEST_F(DealerTest, theTurnClocksListenOnlyBetweenSetupAndTeardown)
{
    llega("26", {YO, "jugada", "0", "30"});
    dealer->setupManejoTimers();
    // Setting up twice must not listen twice, or the one message between setup and teardown would
    // give two calls. The 30 seconds arrive as 28.
    dealer->setupManejoTimers();
    llega("26", {YO, "jugada", "0", "30"});
    dealer->teardownManejoTimers();
    llega("26", {YO, "jugada", "0", "30"});
    EXPECT_EQ(escenas.calls, QStringList{"timerDelegate_showTurno:100,0,28"});
}

TEST_F(DealerTest, theClockMessageByKind)
{
    dealer->setupManejoTimers();
    struct Caso {
        QStringList args;
        const char* llamada;
    };
    // Turn and bet clocks lose a margin of two seconds, so 30 becomes 28 and 10 becomes 8;
    // disconnection and reconnection times pass unchanged. The seconds are first held between 0
    // and 86400, so unreadable text and negative values both give 0 and then -2 for a turn. The
    // third argument is held to a thousand million either way.
    const Caso casos[] = {
        {{"5", "jugada", "0", "30"}, "timerDelegate_showTurno:5,0,28"},
        {{"5", "apuesta", "1", "10"}, "timerDelegate_showTurno:5,1,8"},
        {{"5", "desconexion", "", "60"}, "timerDelegate_showDesconexion:5,60"},
        {{"5", "reconexion", "", "3"}, "timerDelegate_showReconexion:5,3"},
        {{"5", "jugada", "x", "y"}, "timerDelegate_showTurno:5,0,-2"},
        // Extreme numbers are held to a day of seconds before the margin is taken off.
        {{"5", "jugada", "-2147483648", "-2147483648"}, "timerDelegate_showTurno:5,-1000000000,-2"},
        {{"5", "apuesta", "2147483647", "2147483647"}, "timerDelegate_showTurno:5,1000000000,86398"},
        {{"5", "jugada", "-1", "99999999999"}, "timerDelegate_showTurno:5,-1,86398"},
        {{"5", "desconexion", "", "99999999999"}, "timerDelegate_showDesconexion:5,86400"},
        {{"5", "reconexion", "", "-1"}, "timerDelegate_showReconexion:5,0"},
    };
    for (const Caso& c : casos) {
        escenas.calls.clear();
        llega("26", c.args);
        EXPECT_EQ(escenas.calls, QStringList{c.llamada}) << c.llamada;
    }
    escenas.calls.clear();
    // An unknown kind and an empty player id are both dropped without a call.
    llega("26", {"5", "otra", "0", "30"});
    llega("26", {"", "jugada", "0", "30"});
    EXPECT_TRUE(escenas.calls.isEmpty());
}

TEST_F(DealerTest, theTableScenesConfirmationsAnimationsAndUpdate)
{
    // Player 8 has to exist before the first animation. As a target it is only looked up, and an
    // unknown one is shown as "-", as happens with "nadie".
    jugador("8");
    llega("70", {"x", "15000", "0"});
    llega("71", {"DUPLICAR"});
    llega("45", {"perro", "7", "8"});
    llega("45", {"flor", "7", "nadie"});
    llega("45", {"gato", "", "8"}); // no sender: nothing to show
    llega("910");
    EXPECT_EQ(escenas.calls,
              QStringList({"mesa_confirmarPartido:x,15000,0", "mesa_respuestaConfirmacionPartido:DUPLICAR",
                           "mesa_mostrarAnimacion:perro,7,8", "mesa_mostrarAnimacion:flor,7,-",
                           "actualizarCliente"}));
    EXPECT_FALSE(JugadoresOnline::contains("nadie")); // the target is looked up, never created
    EXPECT_TRUE(JugadoresOnline::contains("7"));
}
