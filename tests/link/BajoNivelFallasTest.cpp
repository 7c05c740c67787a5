/*
 * Puts the link through lost sessions, resumes that get no answer, oversized and malformed frames,
 * and log lines that could carry a password. Each test logs in against a scripted peer, lets it
 * misbehave, and then compares what the listeners got, what the peer received and which notices
 * were raised. The scheduler's clock is moved by hand while socket traffic is awaited with spin,
 * so a test waits for the traffic first and moves the clock afterwards.
 */
#include "ComunicacionLogicaServidor/Cifrador.h"
#include "LinkFixture.h"
#include "Printers.h"
#include "platform/Log.h"

#include <QLoggingCategory>

using CE = ComunicacionEvent;

namespace {

// Joins a clear header to an encrypted text and ends the frame with a null. Sent with sendRaw, it
// lets a test write the header's number itself instead of taking the peer's numbering.
QByteArray frame(const QString& head, const QString& text)
{
    return (head + Cifrador::encriptar(text, KEY)).toUtf8() + '\0';
}

// Global because a Qt message handler is a plain function and cannot carry a test's state.
QStringList capturados;

void capturar(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    capturados << msg;
}

} // namespace

// In the old session the login, the chat and the join are messages 1 to 3. The peer then answers
// the resume with a new session, so the link has to log in again as number 1 and expect the
// server's number 0.
TEST_F(LinkTest, aNewSessionInAnswerToAResumeStartsBothNumberingsAfreshAndReplaysNothing)
{
    auto& l = loggedIn();
    listen({"0"});
    peer->sendText("0|OK");
    l.EnviarMensaje("2", {"chat de la sesión vieja"});
    l.EnviarMensaje("17", {"mesa", "", "1"});
    ASSERT_TRUE(spin([&] { return peer->messages().size() == 3 && delivered.size() == 1; }));
    peer->resumeWith(Resume::NewSession);
    loseConnection();
    l.EnviarMensaje("10", {"mesa nueva", "5", "5", "4", "pub", "con", "0", "null", ""});
    nextAttempt();

    ASSERT_TRUE(spin([&] { return peer->messages().size() == 4; }));
    const auto login = peer->messages().last();
    EXPECT_EQ(login.connection, 2);
    EXPECT_EQ(login.code, "0");
    EXPECT_EQ(login.number, 1);
    EXPECT_EQ(peer->sessionId(), "S2");

    peer->sendText("0|OK"); // the new session's first message is number 0 again
    // A link still expecting number 1 would drop this OK as a repeat, and the count would stay at
    // 1.
    ASSERT_TRUE(spin([&] { return delivered.size() == 2; }));
    l.EnviarMensaje("2", {"nuevo"});
    ASSERT_TRUE(spin([&] { return peer->messages().size() == 5; }));
    EXPECT_EQ(peer->messages().last().number, 2);
    QStringList enLaNueva;
    for (const auto& m : peer->messages())
        if (m.connection == 2)
            enLaNueva << m.code;
    EXPECT_EQ(enLaNueva, QStringList({"0", "2"})); // no chat, join or creation of before, no report
    EXPECT_EQ(notices, QStringList({CE::EVENT_PROBLEMAS_CONEXION}));

    peer->silent(); // the ping tick runs in the new session
    // The first tick still sees the new session's traffic; the second finds none and pings.
    sched->advance(2000);
    sched->advance(2000);
    EXPECT_TRUE(spin([&] { return peer->frameTypes(2).contains("P"); }));
}

TEST_F(LinkTest, aResumeWithoutAnswerIsGivenTenSecondsThenTheLinkReconnects)
{
    loggedIn();
    peer->resumeWith(Resume::Ignore);
    loseConnection();
    nextAttempt();
    ASSERT_TRUE(spin([&] { return peer->count("R") == 1; }));
    // One millisecond short of the limit the first loss is still the only problem; the last
    // millisecond adds the second.
    sched->advance(LimitesEnlace::ESPERA_REANUDACION_MS - 1);
    testkit::spinPending();
    EXPECT_EQ(problems(), 1);
    sched->advance(1);
    EXPECT_EQ(problems(), 2);
    nextAttempt();
    ASSERT_TRUE(spin([&] { return peer->count("R") == 2; }));
    peer->resumeWith(Resume::Accept);
    peer->drop(); // the second resume is answered on the third connection
    loseConnection();
    nextAttempt();
    ASSERT_TRUE(spin([&] { return count(CE::EVENT_CONEXION_REESTABLECIDA) == 1; }));
    // Each unanswered resume is reported as ping silence is (the first loss was one, the two
    // resumes that got no answer the others), and the reports reach the server once resumed.
    ASSERT_TRUE(spin([&] {
        int reportes = 0;
        for (const auto& m : peer->messages())
            reportes += m.text == "97|RECONECTA POR PINGS";
        return reportes == 3;
    }));
}

// A server that takes every connection but never answers: each unanswered resume uses up an
// attempt, so the link gives up after the twentieth instead of connecting for ever.
TEST_F(LinkTest, aSilentServerUsesUpTheAttemptsAndTheLinkGivesUp)
{
    loggedIn();
    peer->silent();
    loseConnection();
    const int antes = peer->connections();
    for (int intento = 1; intento <= LimitesEnlace::CANT_MAX_INTENTOS; ++intento) {
        nextAttempt();
        ASSERT_TRUE(spin([&] { return peer->count("R") == intento; })) << intento;
        sched->advance(LimitesEnlace::ESPERA_REANUDACION_MS);
        ASSERT_EQ(count(CE::EVENT_RECONEXION_ALTO_NIVEL), 0) << intento;
    }
    // The twentieth unanswered resume does not end it by itself: the link gives up when the next
    // retry falls due.
    sched->advance(LimitesEnlace::ESPERA_REINTENTO_MS);
    testkit::spinPending();
    EXPECT_EQ(count(CE::EVENT_RECONEXION_ALTO_NIVEL), 1);
    EXPECT_EQ(peer->connections() - antes, LimitesEnlace::CANT_MAX_INTENTOS);
    EXPECT_EQ(peer->count("R"), LimitesEnlace::CANT_MAX_INTENTOS);
    sched->advance(60000);
    testkit::spinPending();
    EXPECT_EQ(peer->connections() - antes, LimitesEnlace::CANT_MAX_INTENTOS);
    EXPECT_EQ(sched->pendingCount(), 0);
}

TEST_F(LinkTest, aFrameBeyondTheLimitIsAProtocolErrorAndNothingOfItIsDelivered)
{
    const QByteArray enorme(LimitesEnlace::MAX_TRAMA_BYTES + 1024, '7');
    // Without a terminator of its own, the first runs on into the message sent after it; in the
    // second that message is a frame apart. Neither way may it be delivered.
    for (const QByteArray& bytes : {QByteArray("B###") + enorme, QByteArray("B###") + enorme + '\0'}) {
        SCOPED_TRACE(bytes.endsWith('\0') ? "terminated" : "never ends");
        // Each round needs a fresh link, so it first undoes the SetUp already run by the framework
        // or by the round before.
        TearDown();
        SetUp();
        loggedIn();
        listen({"2"});
        peer->sendRaw(bytes).sendUnnumbered("2", {"after"});
        ASSERT_TRUE(spin([&] { return problems() == 1; }));
        nextAttempt();
        ASSERT_TRUE(spin([&] { return count(CE::EVENT_CONEXION_REESTABLECIDA) == 1; }));
        EXPECT_TRUE(delivered.isEmpty());
    }
}

// 40000 players of four fields make 160000 fields, about 950000 characters before encryption, and
// they have to pass as one message without a notice.
TEST_F(LinkTest, aLargeListBelowTheLimitArrivesWhole)
{
    loggedIn();
    listen({"4"});
    QStringList jugadores;
    for (int i = 0; i < 40000; ++i)
        jugadores << QString::number(100000 + i) << QStringLiteral("Jugador%1").arg(i) << "0"
                  << "3";
    peer->send("4", jugadores);
    ASSERT_TRUE(spin([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered.first(), "4|" + jugadores.join('|'));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(LinkTest, hostileUnnumberedFramesAreSkippedAndTheLinkGoesOn)
{
    auto& l = loggedIn();
    // The empty code is listened for too, so that a text without a code would show in delivered if
    // it were passed on.
    listen({"2", "0", ""});
    // The lengths count the literal's closing null, which ends the frame: "B" with 2 is the letter
    // and its null. Among the numbers, 70000 is more than the 65535 of a 16-bit unit, and
    // 4294967392 is 2^32 + 96, which would become 96 if cut to 32 bits.
    const QList<QByteArray> hostiles{
        QByteArray("B", 2),
        QByteArray("B#", 3),
        QByteArray("B##", 4),
        QByteArray("B###", 5),
        QByteArray("B###-5,87,", 11),
        QByteArray("B###70000,", 11),
        QByteArray("B###4294967392,", 16),
        frame("B###", QString(QChar(0xD800))),
        frame("B###", QStringLiteral("x2|") + QChar(0xDC00)),
        QByteArray("B###\xff\xfe\xc3,,", 10),
        QByteArray("B###,,,,,,", 11),
        QByteArray("B###x", 6),
        QByteArray("", 1),
        QByteArray("\xf0\x9f", 3),
    };
    for (const QByteArray& h : hostiles)
        peer->sendRaw(h);
    peer->sendUnnumbered("2", {"válido"});
    ASSERT_TRUE(spin([&] { return delivered.size() == 2; }));
    // Only the lone surrogate's message has a code: it arrives with the replacement character.
    EXPECT_EQ(delivered, QStringList({"2|" + QString(QChar(char16_t(0xFFFD))), "2|válido"}));
    EXPECT_TRUE(notices.isEmpty());
    l.EnviarMensaje("2", {"sigo aquí"});
    EXPECT_TRUE(spin([&] { return peer->codes().contains("2"); }));
    EXPECT_EQ(peer->count("E"), 2); // the two frames of no known type
}

// Numbers 1 and 2 deliver nothing but still count as received; otherwise 3 would look like a gap
// and cost a reconnection. The two repeats account for the two 97 reports.
TEST_F(LinkTest, malformedNumberedFramesKeepTheNumberingSound)
{
    loggedIn();
    listen({"2"});
    peer->sendRaw(frame("M##0#", "x2|uno"))
        .sendRaw(QByteArray("M##1#-5,", 9))       // in order, a text without a code
        .sendRaw(QByteArray("M##2", 5))           // in order, no payload
        .sendRaw(frame("M##abc#", "x2|otra vez")) // not a number: 0, a repeat
        .sendRaw(frame("M##-7#", "x2|negativo"))  // a repeat
        .sendRaw(frame("M##3#", "x2|tres"));
    ASSERT_TRUE(spin([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, QStringList({"2|uno", "2|tres"}));
    ASSERT_TRUE(spin([&] { return peer->codes().count("97") == 2; }));
    EXPECT_EQ(peer->messages().last().args, QStringList({"nuevoRecibido < esperado"}));
    EXPECT_EQ(peer->connections(), 1);
}

TEST_F(LinkTest, diagnosticsNeverHoldAPassword)
{
    capturados.clear();
    auto& categoria = const_cast<QLoggingCategory&>(lcNet());
    categoria.setEnabled(QtDebugMsg, true);
    const auto anterior = qInstallMessageHandler(capturar);

    auto& l = loggedIn();
    l.EnviarMensaje("17", {"mesa", "clave-de-mesa", "2"});
    l.EnviarMensaje("27", {"mesa", "clave-de-mirar"});
    l.EnviarMensaje("10", {"m", "5", "5", "4", "priv", "con", "0", "clave-nueva", "a;b"});
    peer->sendText("0|OK");
    ASSERT_TRUE(
        spin([&] { return peer->messages().size() == 4 && capturados.filter("<<<<< 0|OK").size() == 1; }));

    // The handler and the category's level hold for the whole process, so both are put back for
    // the tests that follow.
    qInstallMessageHandler(anterior);
    categoria.setEnabled(QtDebugMsg, false);
    const QString todo = capturados.join('\n');
    // These lines prove that the messages were logged, with the password masked; an empty log
    // would also pass the checks below.
    EXPECT_TRUE(todo.contains(">>>>> 0|(login record)"));
    EXPECT_TRUE(todo.contains(">>>>> 17|mesa|***|2"));
    EXPECT_TRUE(todo.contains(">>>>> 27|mesa|***"));
    for (const char* secreto : {"secreto", "clave-de-mesa", "clave-de-mirar", "clave-nueva"})
        EXPECT_FALSE(todo.contains(secreto)) << secreto;
}
