// The Truco dealer on a fake link: what each message makes the scene do, what each request sends,
// and what it skips.
#include "truco/TrucoDealer.h"

#include "../TrucoGrabador.h"
#include "DealerEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "model/registry/JugadoresOnline.h"
#include "truco/truco_pa/TrucoPADealer.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

const QString YO = QStringLiteral("100");

// Puts a TrucoPADealer between a fake link and a recording scene: messages are injected at one
// end, and the calls they cause are read as strings at the other.
class TrucoDealerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `link` is null until this call fills it, so nothing may be injected before SetUp has
        // run.
        dealer = testkit::dealerEnlaceFalso<TrucoPADealer>(link);
        dealer->setMesaDelegate(&escena);
        dealer->setUpTruco();
    }
    void TearDown() override
    {
        // The reset comes first, so that whatever it hands to deleteLater is destroyed by the
        // flush on the next line. No event loop runs between tests to do that, and the fixture's
        // members are still alive at this point.
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns only the calls made while the message is being handled. The record is cleared first,
    // so earlier calls never mix in; anything the dealer delays shows up later in
    // `escena.llamadas`, not in the returned copy.
    QStringList tras(const QString& code, const QStringList& args = {})
    {
        escena.llamadas.clear();
        link->inject(code, args);
        return escena.llamadas;
    }

    // Declared first, so the services exist before the other members are built and outlive them on
    // destruction.
    testkit::FakeServices fx;
    testkit::FakeLink* link = nullptr;
    TrucoPADealer* dealer = nullptr;
    TrucoGrabador escena;
};

// One message and the exact record it must leave. Messages carry the suit before the value while
// the record shows the value first, so the fields O, 7 become [7|O|0]; a dash marks an absent
// card. In a `tirar` entry the last figure is 1 for a covered card and 0 for an open one.
struct Caso {
    const char* nombre;
    const char* codigo;
    QStringList args;
    // Compared whole, so order and number of calls count; an empty list means the scene must hear
    // nothing.
    QStringList esperado;
};

// The user is 100; 201 and 202 are other players.
const Caso CASOS[] = {
    {"1004 names the dealer", "1004", {"201"}, {"repartidor:201"}},
    {"1006 for the user: new hand, then the cards",
     "1006",
     {"100", "O", "7", "E", "1", "B", "12"},
     {"nuevaMano:", "repartir:[7|O|0][1|E|0][12|B|0]"}},
    {"1006 for a partner: new hand, then the seat's cards",
     "1006",
     {"202", "C", "3", "O", "4", "E", "5"},
     {"nuevaMano:", "repartirEquipo:202,[3|C|0][4|O|0][5|E|0]"}},
    {"1006 keeps an empty slot in its place",
     "1006",
     {"100", "O", "7", "N", "-1", "B", "12"},
     {"nuevaMano:", "repartir:[7|O|0][-1|N|0][12|B|0]"}},
    {"1006 drops a suit without value", "1006", {"100", "O", "7", "E"}, {"nuevaMano:", "repartir:[7|O|0]"}},
    {"1006 drops cards past the third",
     "1006",
     {"100", "O", "1", "O", "2", "O", "3", "O", "4"},
     {"nuevaMano:", "repartir:[1|O|0][2|O|0][3|O|0]"}},
    {"1007 is the muestra", "1007", {"E", "5"}, {"muestra:[5|E|0]"}},
    {"1008 one call per field, a trailing empty one too",
     "1008",
     {"TC", "E", ""},
     {"habilitar:TC", "habilitar:E", "habilitar:"}},
    {"1011 TC is a card face up", "1011", {"201", "TC", "O", "7"}, {"tirar:201,[7|O|0],0"}},
    {"1011 CC is a card face down", "1011", {"201", "CC", "B", "3"}, {"tirar:201,[3|B|0],1"}},
    {"1011 TC without card fields is still a card", "1011", {"201", "TC"}, {"tirar:201,-,0"}},
    {"1011 any other code is a call", "1011", {"201", "RT"}, {"accion:201,RT"}},
    {"1028 names the trick's winner", "1028", {"202"}, {"ganadorMano:202,0"}},
    {"1019 ends the match at once", "1019", {"100", "202"}, {"abandono:100 202,1"}},
    {"1019 without the user is a loss", "1019", {"201"}, {"abandono:201,0"}},
    {"1012 adds the pairs", "1012", {"x", "3", "4", "y", "5", "6"}, {"puntaje:3,4,5,6"}},
    {"1017 a new trick", "1017", {"2"}, {"ronda:2"}},
    {"1015 with three fields: one card", "1015", {"201", "O", "7"}, {"florEnvido:201,[7|O|0],-,-"}},
    {"1015 with five fields: two cards",
     "1015",
     {"201", "O", "7", "O", "6"},
     {"florEnvido:201,[7|O|0],[6|O|0],-"}},
    {"1015 with seven fields: three cards",
     "1015",
     {"201", "O", "7", "O", "6", "O", "5"},
     {"florEnvido:201,[7|O|0],[6|O|0],[5|O|0]"}},
    {"1016 a number", "1016", {"201", "27"}, {"puntosJugador:201,27"}},
    {"1016 son buenas", "1016", {"201", "SB"}, {"puntosJugador:201,SB"}},
    {"1022 flor not sung", "1022", {"201"}, {"florNoCantada:201"}},
    {"1024 a duel", "1024", {"201", "202"}, {"pico:201,202"}},
    {"1025 with four fields: the card", "1025", {"201", "x", "C", "4"}, {"tirar:201,[4|C|0],0"}},
    {"1025 with three fields: a card without value", "1025", {"201", "x", "C"}, {"tirar:201,-,0"}},
    {"1025 with five fields: a card without value", "1025", {"201", "x", "C", "4", "z"}, {"tirar:201,-,0"}},
    {"1034 flag 1 throws the dogs", "1034", {"201", "1"}, {"perros:201"}},
    {"1034 any other flag cancels them", "1034", {"201", "0"}, {"perrosCancelados:201"}},
    {"1035 the dogs' option", "1035", {"CF"}, {"opcionPerros:CF"}},
    {"1036 is dropped", "1036", {"Q", "NQ"}, {}},
    {"1026 passes every field", "1026", {"x", "O", "1"}, {"manoDeOnce:x,O,1"}},
    {"1027 from another player", "1027", {"201", "Q"}, {"respuestaManoDeOnce:Q"}},
    {"1027 naming the user is dropped", "1027", {"100", "Q"}, {}},
    // Hostile rows: skipped with a debug line, nothing reaches the scene.
    {"1004 without a player", "1004", {}, {}},
    {"1004 with an empty id", "1004", {""}, {}},
    {"1006 with an empty id", "1006", {"", "O", "7"}, {}},
    {"1007 a suit without value", "1007", {"O"}, {}},
    {"1011 without a code", "1011", {"201"}, {}},
    {"1012 short", "1012", {"x", "3", "4", "y", "5"}, {}},
    {"1016 neither SB nor a number", "1016", {"201", "muchos"}, {}},
    {"1016 without a value", "1016", {"201"}, {}},
    {"1017 not a number", "1017", {"dos"}, {}},
    {"1024 one player", "1024", {"201"}, {}},
    {"1027 short", "1027", {"201"}, {}},
    // Cards of no 40-card deck: the card is skipped, and a message that is only that card with it.
    {"1006 skips a pair the deck lacks",
     "1006",
     {"100", "O", "7", "X", "1", "B", "12"},
     {"nuevaMano:", "repartir:[7|O|0][12|B|0]"}},
    {"1007 a muestra the deck lacks", "1007", {"O", "13"}, {}},
    {"1011 TC with a card the deck lacks", "1011", {"201", "TC", "J", "1"}, {}},
    {"1011 CC with half a card", "1011", {"201", "CC", "O"}, {}},
    {"1015 a card the deck lacks is absent",
     "1015",
     {"201", "O", "7", "O", "x"},
     {"florEnvido:201,[7|O|0],-,-"}},
    {"1025 with four fields and a card the deck lacks", "1025", {"201", "x", "C", "9"}, {}},
};

} // namespace

// All rows run on one dealer with no reset between them, so a row must not rely on, or leave
// behind, state that changes another. The clock stands still here, which is why 1018, whose effect
// is delayed, and 1013, which needs a request first, have tests of their own.
TEST_F(TrucoDealerTest, eachMessageMakesItsSceneCalls)
{
    for (const Caso& c : CASOS) {
        // Names the failing row in the report; the EXPECT below lets the remaining rows run.
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(tras(QString::fromLatin1(c.codigo), c.args), c.esperado);
    }
}

TEST_F(TrucoDealerTest, winnersReachTheSceneTwoSecondsLater)
{
    EXPECT_TRUE(tras(QStringLiteral("1018"), {"201", "100"}).isEmpty());
    // Stops one millisecond short of the delay, so the next step of 1 pins the exact moment at
    // which the winners are delivered.
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS - 1);
    EXPECT_TRUE(escena.llamadas.isEmpty());
    fx.scheduler.advance(1);
    // The final 1 says that the user, 100, is among the winners. Comparing the whole list also
    // shows that the call is made just once.
    EXPECT_EQ(escena.llamadas, QStringList{"ganadores:201 100,1"});
}

// Both kinds of pending work are open when the dealer is torn down: the delayed winners and the
// wait for a points reply.
TEST_F(TrucoDealerTest, tearDownStopsEveryTrucoMessageAndThePendingWinners)
{
    tras(QStringLiteral("1018"), {"201"});
    // Opens the wait for 1013. Without a request that reply is ignored anyway, and its turn in the
    // loop below would prove nothing about the teardown.
    dealer->calcularPuntos();
    dealer->tearDownTruco();
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS);
    EXPECT_TRUE(escena.llamadas.isEmpty());
    // 1036 is not listed: the table above shows it dropped even by a running dealer.
    for (const char* codigo :
         {"1004", "1006", "1007", "1008", "1011", "1012", "1013", "1015", "1016", "1017",
          "1018", "1019", "1022", "1024", "1025", "1026", "1027", "1028", "1034", "1035"}) {
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(tras(QString::fromLatin1(codigo), {"201", "1", "O", "7"}).isEmpty());
    }
    // The loop injected 1018 again, and its effect would only appear after the delay, so the clock
    // has to pass it once more.
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS);
    EXPECT_TRUE(escena.llamadas.isEmpty());
}

// A request registers for one reply, and the first 1013 to arrive uses that registration up,
// whatever it contains.
TEST_F(TrucoDealerTest, thePointsReplyIsHeardOnceAfterARequest)
{
    EXPECT_TRUE(tras(QStringLiteral("1013"), {"27"}).isEmpty()) << "no request, no reply";
    dealer->calcularPuntos();
    // The second request is sent like the first but adds no second registration, so 27 is
    // delivered and 30 is not.
    dealer->calcularPuntos();
    EXPECT_EQ(link->sent(QStringLiteral("1013")), (QStringList{"1013|", "1013|"}));
    EXPECT_EQ(tras(QStringLiteral("1013"), {"27"}), QStringList{"puntos:27"});
    EXPECT_TRUE(tras(QStringLiteral("1013"), {"30"}).isEmpty()) << "one registration for both requests";
    // With the earlier wait used up, a new request is needed before another reply can count. The
    // error reply then makes no scene call but still consumes it, so 31 goes unheard.
    dealer->calcularPuntos();
    EXPECT_TRUE(tras(QStringLiteral("1013"), {"error1"}).isEmpty());
    EXPECT_TRUE(tras(QStringLiteral("1013"), {"31"}).isEmpty()) << "the error reply still ends the wait";
}

// The link records each message as its code and arguments joined by bars, so a request text that
// already holds bars, such as TC|O|7, goes out as separate fields after 1010.
TEST_F(TrucoDealerTest, requestsGoOutWithTheirPartsAsArguments)
{
    dealer->enviarPeticion(QStringLiteral("TC|O|7"));
    dealer->enviarPeticion(QStringLiteral("RT"));
    // Throwing and cancelling share code 1034 and differ in the flag, 1 or 0; the bar at the end
    // of each is an empty last field.
    dealer->echarPerros();
    dealer->cancelarPerros();
    dealer->enviarRespuestaPerrosEchados(QStringLiteral("Q|NQ"));
    dealer->enviarRespuestaManoDeOnce(QStringLiteral("1"));
    // Checks the full list in sending order, so an extra, missing or reordered message fails.
    EXPECT_EQ(link->sent(),
              (QStringList{"1010|TC|O|7", "1010|RT", "1034|1|", "1034|0|", "1036|Q|NQ", "1027|1"}));
}
