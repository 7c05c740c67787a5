/*
 * Checks what the link writes, delivers and reports in ordinary use and around a lost connection:
 * login, numbering, pings, retries, resumes, the resend buffer and the ways of closing. The peer
 * plays the server and records the frames it gets, while listeners collect deliveries and notices.
 * Numbering ties the tests together: the client's messages count from 1, the login being the
 * first, and the server's from 0. Timers run when a test advances the scheduler, so traffic that a
 * tick depends on is awaited before the clock moves.
 */
#include "LinkFixture.h"
#include "Printers.h"

#include <QRegularExpression>
#include <QTcpServer>

using CE = ComunicacionEvent;

TEST_F(LinkTest, identifiesThenLogsInWithTheRecordInOrder)
{
    loggedIn();
    EXPECT_EQ(peer->frameTypes().first(), "I");
    const auto login = peer->messages().first();
    EXPECT_EQ(login.number, 1);
    EXPECT_EQ(login.code, "0");
    ASSERT_EQ(login.args.size(), 8);
    EXPECT_EQ(login.args.mid(0, 6),
              QStringList({"0", "1234", "secreto", "Qt", "6.4.2", "TestOS 1.0 >> Chrome"}));
    // The date depends on the clock, so only its shape is checked: "Tue Mar 5 09:07:03 GMT-0300
    // 2024" would fit.
    EXPECT_TRUE(
        QRegularExpression(
            R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} \d{1,2} \d\d:\d\d:\d\d GMT[+-]\d{4} \d{4}$)")
            .match(login.args[6])
            .hasMatch())
        << login.args[6].toStdString();
    EXPECT_EQ(login.args[7], "PM,RS,CP");
}

// Five messages are sent and all four codes are listened for, yet only three are delivered: 98 and
// 1 stay inside the link, and 1 is answered with 1|timer. The unnumbered message takes no place in
// the numbering.
TEST_F(LinkTest, deliversNumberedAndUnnumberedMessagesAndAnswersTheTimer)
{
    loggedIn();
    listen({"0", "2", "1", "98"});
    peer->sendText("0|OK")
        .sendUnnumbered("2", {"sin número"})
        .send("98")
        .send("1")
        .send("2", {"a", "", "ñ 😀"});
    ASSERT_TRUE(spin([&] { return delivered.size() == 3; }));
    EXPECT_EQ(delivered, QStringList({"0|OK", "2|sin número", "2|a||ñ 😀"}));
    ASSERT_TRUE(spin([&] { return peer->codes().contains("1"); }));
    EXPECT_EQ(peer->messages().last().args, QStringList({"timer"}));
    EXPECT_EQ(peer->codes().count("1"), 1);
}

// The numbering runs on through the replaced message: the login is 1, the bare 4 is 2, the error
// report sent in place of the empty text is 3 and the last message is 4.
TEST_F(LinkTest, sendsAnEmptyArgumentWithoutAListAndReportsAnEmptyText)
{
    auto& l = loggedIn();
    l.EnviarMensaje("4");
    l.EnviarMensaje("", {});
    l.EnviarMensaje("17", {"mesa", "", "2"});
    ASSERT_TRUE(spin([&] { return peer->messages().size() == 4; }));
    const auto m = peer->messages();
    EXPECT_EQ(m[1].text, "4|");
    EXPECT_EQ(m[2].text, "97|Error mensaje vacio");
    EXPECT_EQ(m[3].text, "17|mesa||2");
    EXPECT_EQ(m[3].number, 4);
}

TEST_F(LinkTest, theFirstServerMessageMustCarryZeroAndAGapResumesAtOnce)
{
    loggedIn();
    listen({"0", "2"});
    peer->gap().sendText("0|OK").send("2", {"hola"}); // 0 held back, 1 arrives first
    ASSERT_TRUE(spin([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, QStringList({"0|OK", "2|hola"}));
    EXPECT_EQ(peer->connections(), 2);
    EXPECT_EQ(peer->frameTypes(2).first(), "R");
    // Nothing has been received yet, so the resume names -1, the number before the expected 0.
    EXPECT_EQ(firstRaw("R"), "R#S1#-1#");
    EXPECT_TRUE(peer->codes().contains("97"));
    EXPECT_EQ(peer->messages()[1].args, QStringList({"nuevoRecibido > esperado"}));
    EXPECT_EQ(count(CE::EVENT_PROBLEMAS_CONEXION), 0); // a gap shows no notice
    EXPECT_EQ(count(CE::EVENT_CONEXION_REESTABLECIDA), 1);
}

TEST_F(LinkTest, aRepeatedMessageIsDroppedAndReportedAndDeliveryGoesOn)
{
    loggedIn();
    listen({"2"});
    peer->send("2", {"a"}).repeatLast().send("2", {"b"});
    ASSERT_TRUE(spin([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, QStringList({"2|a", "2|b"}));
    ASSERT_TRUE(spin([&] { return peer->codes().contains("97"); }));
    EXPECT_EQ(peer->messages().last().args, QStringList({"nuevoRecibido < esperado"}));
    EXPECT_EQ(peer->connections(), 1);
}

// Each of the first five gaps costs a connection and is made good by a resume that brings both
// messages: 5 x 2 = 10 delivered. The sixth opens connection 7, where the link gives up without
// sending an R.
TEST_F(LinkTest, theSixthGapInALinksLifeGivesUpOnTheNextConnection)
{
    loggedIn();
    listen({"2"});
    for (int gap = 1; gap <= 6; ++gap) {
        peer->gap().send("2", {"perdido"}).send("2", {"siguiente"});
        ASSERT_TRUE(spin([&] { return peer->connections() == gap + 1; }));
        if (gap < 6) {
            ASSERT_TRUE(spin([&] { return count(CE::EVENT_CONEXION_REESTABLECIDA) == gap; }));
        }
    }
    ASSERT_TRUE(spin([&] { return count(CE::EVENT_RECONEXION_ALTO_NIVEL) == 1; }));
    EXPECT_EQ(peer->frameTypes(7).count("R"), 0);
    EXPECT_EQ(delivered.size(), 10);
    EXPECT_EQ(count(CE::EVENT_PROBLEMAS_CONEXION), 0);
}

// The tick at 2 s sees traffic, those at 4, 6 and 8 s send the three pings, and the one at 10 s
// reports the loss without sending a fourth.
TEST_F(LinkTest, threeUnansweredPingsThenTheFourthSilentTickReconnects)
{
    loggedIn();
    peer->silent();
    sched->advance(2000); // the identify answer still counts as traffic
    for (int ping = 1; ping <= 3; ++ping) {
        sched->advance(2000);
        ASSERT_TRUE(spin([&] { return peer->count("P") == ping; }));
    }
    EXPECT_EQ(problems(), 0);
    sched->advance(2000);
    EXPECT_EQ(problems(), 1);
    ASSERT_TRUE(spin([&] { return peer->codes().contains("97"); }));
    EXPECT_EQ(peer->messages().last().args, QStringList({"RECONECTA POR PINGS"}));
    EXPECT_EQ(peer->count("P"), 3);
}

// The frame arrives after two pings. Without a reset only one more ping would go out before the
// loss; with it a tick passes quietly and three more follow, five in all. An empty B and the
// unknown type Z count as much as a P.
TEST_F(LinkTest, anyFrameFromTheServerResetsThePingCount)
{
    for (const QByteArray& frame : {QByteArray("P###", 5), QByteArray("B###", 5), QByteArray("Z###", 5)}) {
        SCOPED_TRACE(frame.constData());
        TearDown();
        SetUp();
        auto& l = loggedIn();
        peer->silent();
        sched->advance(2000);
        sched->advance(4000); // two unanswered pings
        ASSERT_TRUE(spin([&] { return peer->count("P") == 2; }));
        const quint64 before = l.tramasRecibidas();
        peer->sendRaw(frame);
        // The link must have read the frame before the clock moves, or the next tick would still
        // find silence.
        ASSERT_TRUE(spin([&] { return l.tramasRecibidas() == before + 1; }));
        sched->advance(2000); // a tick that sees traffic
        sched->advance(6000); // three more pings
        ASSERT_TRUE(spin([&] { return peer->count("P") == 5; }));
        EXPECT_EQ(problems(), 0);
        sched->advance(2000);
        EXPECT_EQ(problems(), 1);
    }
}

TEST_F(LinkTest, anUnrecognisedFrameIsAnsweredWithAnErrorFrame)
{
    loggedIn();
    listen({"2"});
    peer->sendRaw(QByteArray("Q#x#y#z", 8)).send("2", {"sigue"});
    ASSERT_TRUE(spin([&] { return peer->count("E") == 1 && delivered.size() == 1; }));
    EXPECT_EQ(firstRaw("E"), "E###Mensaje no reconocido por el cliente");
    EXPECT_TRUE(notices.isEmpty());
}

// Either frame ends the link for good: no retry comes in the next minute, and no connection
// problem is reported beside the give-up notice.
TEST_F(LinkTest, aCloseOrErrorFrameFromTheServerGivesUp)
{
    for (const bool close : {true, false}) {
        TearDown();
        SetUp();
        loggedIn();
        close ? peer->closeFrame() : peer->errorFrame("bye");
        ASSERT_TRUE(spin([&] { return count(CE::EVENT_RECONEXION_ALTO_NIVEL) == 1; }));
        ASSERT_TRUE(spin([&] { return !peer->isConnected(); }));
        sched->advance(60000);
        testkit::spinPending();
        EXPECT_EQ(peer->connections(), 1);
        EXPECT_EQ(notices, QStringList({CE::EVENT_RECONEXION_ALTO_NIVEL}));
    }
}

TEST_F(LinkTest, twentyFailedAttemptsThenTheLinkGivesUp)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Listening once and closing again yields a port where nobody answers, so the attempts fail.
    const quint16 port = closed.serverPort();
    closed.close();
    open(port);
    for (int attempt = 1; attempt <= 20; ++attempt) {
        ASSERT_TRUE(spin([&] { return problems() == attempt; })) << attempt;
        // After failures 1 to 19 this wait leads to the next attempt; after the twentieth it makes
        // the link give up.
        sched->advance(2000);
    }
    EXPECT_EQ(count(CE::EVENT_RECONEXION_ALTO_NIVEL), 1);
    EXPECT_EQ(problems(), 20);
    sched->advance(60000);
    testkit::spinPending();
    EXPECT_EQ(problems(), 20);
    EXPECT_EQ(sched->pendingCount(), 0);
}

// Without the identify answer there is no session to resume, so the second connection starts with
// I, the login is number 1 again and the message kept from before is dropped.
TEST_F(LinkTest, aConnectionLostBeforeTheIdentifyAnswerIsAFirstConnectionAgain)
{
    peer->silent();
    auto& l = open();
    ASSERT_TRUE(spin([&] { return peer->count("I") == 1; }));
    l.EnviarMensaje("2", {"antes del login"}); // numbered, kept, never written
    loseConnection();
    peer->silent(false);
    nextAttempt();
    ASSERT_TRUE(spin([&] { return peer->messages().size() == 1; }));
    EXPECT_EQ(peer->frameTypes(2).first(), "I");
    EXPECT_EQ(peer->count("R"), 0);
    EXPECT_EQ(peer->messages().first().code, "0");
    EXPECT_EQ(peer->messages().first().number, 1);
    sched->advance(2000);
    l.EnviarMensaje("2", {"después"});
    ASSERT_TRUE(spin([&] { return peer->messages().size() == 2; }));
    EXPECT_EQ(peer->codes(), QStringList({"0", "2"})); // nothing of before the login was replayed
    EXPECT_EQ(peer->messages().last().number, 2);
}

// After the login (1), the lost connection's ping report is message 2, kept unwritten.
TEST_F(LinkTest, theServersResumeAnswerDecidesWhatIsResent)
{
    struct Case {
        const char* what;
        Resume mode;
        qint64 named;
        QStringList resent; // texts of the new numbered messages after the resume
        QStringList notices;
    };
    // A server that accepts gets the kept report and then the success message. One that names 2
    // already has the report, so only the success message follows. Number 0 was never sent, since
    // the numbering starts at 1, so the link finds no place to go on from and gives up with an
    // error frame.
    const QList<Case> cases{
        {"accepts what it holds",
         Resume::Accept,
         0,
         {"97|RECONECTA POR PINGS", "97|Logro reconectar satisfactoriamente paso a activar el ping."},
         {CE::EVENT_PROBLEMAS_CONEXION, CE::EVENT_CONEXION_REESTABLECIDA}},
        {"names the newest",
         Resume::Number,
         2,
         {"97|Logro reconectar satisfactoriamente paso a activar el ping."},
         {CE::EVENT_PROBLEMAS_CONEXION, CE::EVENT_CONEXION_REESTABLECIDA}},
        {"names one not held",
         Resume::Number,
         0,
         {"97|Problemas con el buffer"},
         {CE::EVENT_PROBLEMAS_CONEXION, CE::EVENT_RECONEXION_ALTO_NIVEL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        loggedIn();
        peer->resumeWith(c.mode, c.named);
        loseConnection();
        nextAttempt();
        ASSERT_TRUE(spin([&] { return peer->messages().size() == 1 + c.resent.size(); }));
        ASSERT_TRUE(spin([&] { return notices.size() == c.notices.size(); }));
        QStringList texts;
        for (const auto& m : peer->messages().mid(1))
            texts << m.text;
        EXPECT_EQ(texts, c.resent);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(peer->frameTypes(2).first(), "R");
        EXPECT_EQ(peer->count("E"), c.mode == Resume::Number && c.named == 0 ? 1 : 0);
    }
}

TEST_F(LinkTest, theResendBufferKeepsTheLast151Messages)
{
    struct Case {
        int sent; // messages sent while sending is not allowed, after the login and the report
        qint64 named;
        bool found;
    };
    // The login is 1 and the loss report 2, so the last message is number 2 + sent. With 149 that
    // is 151, and number 1 is still held. With 150 it is 152 and the buffer holds 2 to 152: a
    // server naming 1 cannot be resumed, one naming 2 can.
    const QList<Case> cases{{149, 1, true}, {150, 1, false}, {150, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sent << " sent, server holds " << c.named);
        TearDown();
        SetUp();
        auto& l = loggedIn();
        loseConnection();
        for (int i = 0; i < c.sent; ++i)
            l.EnviarMensaje("2", {QString::number(i + 3)});
        peer->resumeWith(Resume::Number, c.named);
        nextAttempt();
        if (!c.found) {
            ASSERT_TRUE(spin([&] { return count(CE::EVENT_RECONEXION_ALTO_NIVEL) == 1; }));
            EXPECT_TRUE(spin([&] { return peer->count("E") == 1; }));
            continue;
        }
        // For 149 sent and 1 named this is 2 + 149 - 1 = 150, the numbers 2 to 151. With the login
        // before and the success report after, the peer counts 152 M frames.
        const int resent = 2 + c.sent - int(c.named); // up to number 2 + sent
        ASSERT_TRUE(spin([&] { return count(CE::EVENT_CONEXION_REESTABLECIDA) == 1; }));
        ASSERT_TRUE(spin([&] { return peer->count("M") == 1 + resent + 1; }));
        QList<qint64> numbers;
        for (const auto& f : peer->received())
            if (f.type == "M" && f.connection == 2)
                numbers << f.number;
        EXPECT_EQ(numbers.size(), resent + 1);
        EXPECT_EQ(numbers.first(), c.named + 1);
        EXPECT_EQ(numbers.last(), 2 + c.sent + 1); // the success report comes last
    }
}

// The C frame goes out before the logout text 3|fin, and that finishes the link: another close, a
// room change or a message then writes nothing and raises nothing.
TEST_F(LinkTest, aVoluntaryCloseWritesTheCloseFrameBeforeTheLogoutAndOnlyOnce)
{
    auto& l = loggedIn();
    l.closeConnection();
    ASSERT_TRUE(spin([&] { return peer->count("closed") == 1; }));
    EXPECT_EQ(peer->frameTypes(), QStringList({"I", "M", "C", "M"}));
    EXPECT_EQ(peer->messages().last().text, "3|fin");
    EXPECT_EQ(notices, QStringList({CE::EVENT_TAPA_FINAL}));

    l.closeConnection();
    l.cambiarSala();
    l.EnviarMensaje("2", {"nadie"});
    sched->advance(60000);
    testkit::spinPending();
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(peer->frameTypes().size(), 4);
    EXPECT_EQ(peer->connections(), 1);
}

// A room change logs out with 3|fin but no C frame. The close called after it finds nothing left
// to do, so not even the final notice is raised.
TEST_F(LinkTest, aRoomChangeWritesNoCloseFrameAndRaisesNothing)
{
    auto& l = loggedIn();
    l.cambiarSala();
    ASSERT_TRUE(spin([&] { return peer->count("closed") == 1; }));
    EXPECT_EQ(peer->frameTypes(), QStringList({"I", "M", "M"}));
    EXPECT_EQ(peer->messages().last().text, "3|fin");
    l.closeConnection();
    sched->advance(60000);
    testkit::spinPending();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(peer->connections(), 1);
}

// Giving up has already ended the connection, yet a close must still raise the final notice, after
// the give-up one.
TEST_F(LinkTest, aLinkThatGaveUpStillClosesVoluntarily)
{
    auto& l = loggedIn();
    peer->closeFrame();
    ASSERT_TRUE(spin([&] { return count(CE::EVENT_RECONEXION_ALTO_NIVEL) == 1; }));
    l.closeConnection();
    EXPECT_EQ(notices, QStringList({CE::EVENT_RECONEXION_ALTO_NIVEL, CE::EVENT_TAPA_FINAL}));
}

// The listener destroys the link from inside its own notice, so the link must not touch its
// members once the dispatch returns.
TEST_F(LinkTest, aListenerMayDestroyTheLinkWhenItHearsOfTrouble)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    open(port); // the socket's error notice reaches the listener
    QObject destroyer;
    link->addEventListener(CE::EVENT_PROBLEMAS_CONEXION, &destroyer,
                           [this](const ComunicacionEvent&) { link.reset(); });
    ASSERT_TRUE(spin([&] { return !link; }));
    testkit::spinPending();
    // A timer left behind by the destroyed link would fire here.
    sched->advance(60000);
}

// The second message and the close frame may already have been read when the first message
// destroys the link, so delivery has to stop there.
TEST_F(LinkTest, aListenerMayDestroyTheLinkWhileItIsDelivering)
{
    loggedIn();
    QObject destroyer;
    link->addEventListener("2", &destroyer, [this](const ComunicacionEvent&) { link.reset(); });
    peer->send("2", {"adios"}).send("2", {"nunca"}).closeFrame();
    ASSERT_TRUE(spin([&] { return !link; }));
    testkit::spinPending();
    sched->advance(60000);
    // There is no value left to compare: the test passes by getting here with the link gone.
    SUCCEED();
}
