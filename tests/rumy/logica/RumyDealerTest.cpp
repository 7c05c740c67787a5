/*
 * Checks the rummy dealer from both ends: which scene calls an incoming message makes, and which
 * text a request puts on the link. Most of the incoming protocol is a table of cases run by one
 * loop, while the tests after it cover what a single row can't show, such as the player registry,
 * error routing, handlers being taken off and the user's record. Results are compared as whole
 * lists, so an extra or repeated call fails just as a missing one does. The last test needs no
 * dealer and checks the error label lookup alone.
 */
#include "../RumyFixture.h"
#include "JuegoParticular/RumyErrorCodes.h"
#include "event/Evento.h"
#include "model/registry/JugadoresOnline.h"

namespace {

// The rows fill these fields by position, so a new field or a changed order means changing each
// row.
struct Caso {
    const char* nombre;
    // The seat count changes how a message is read. In 1026 one player id follows the first
    // argument at two seats and two ids at four, then come ten items and an optional total. So 13
    // arguments carry a total at two seats but none at four.
    int asientos;
    // Table options, read by index: with 0, 1, 0, 0, 0, 2 the option at index 5 makes another
    // player's draw count 2. With only five options, or "x" at that index, the count falls back to
    // 1.
    QStringList params;
    QString codigo;
    // Cards arrive as suit, value and a third field, but are recorded value first: "P", "5", "0"
    // becomes [5|P|0]. In 1015 each card has a fourth field, its flag, so "C", "5", "0", "1" gives
    // [5|C|0] and flag 1. A group cut short at the end is dropped.
    QStringList args;
    // An empty list means the message must make no scene call at all, which differs from a call
    // with no arguments such as "habilitar:".
    QStringList esperado;
};

// One message in, the scene calls it makes. The user is 100 at seat 0; 201, 202, 203 sit at 1 to
// 3 (202 is the partner at four seats).
const Caso CASOS[] = {
    {"1008 empty disables all", 2, {}, "1008", {}, {"habilitar:"}},
    {"1008 passes its words as they came", 2, {}, "1008", {"TC", "PT", "XX"}, {"habilitar:TC,PT,XX"}},
    {"1006 deals value first", 2, {}, "1006", {"P", "5", "0", "J", "0", "1"}, {"repartir:[5|P|0][0|J|1]"}},
    {"1006 drops a trailing incomplete triple",
     2,
     {},
     "1006",
     {"P", "5", "0", "C", "7"},
     {"repartir:[5|P|0]"}},
    {"1006 drops unknown suits and non-decimal fields",
     2,
     {},
     "1006",
     {"X", "5", "0", "P", "a", "0", "P", "5", "-1", "D", "12", "1"},
     {"repartir:[12|D|1]"}},
    {"own CB gives the cards", 2, {}, "1011", {YO, "CB", "C", "3", "1"}, {"robar:[3|C|1]"}},
    {"another's CB with argument 3", 2, {}, "1011", {"201", "CB", "3"}, {"otroRoba:201,3"}},
    {"another's CB takes option 5",
     2,
     {"0", "1", "0", "0", "0", "2"},
     "1011",
     {"201", "CB"},
     {"otroRoba:201,2"}},
    {"another's CB with five options draws one",
     2,
     {"0", "1", "0", "0", "2"},
     "1011",
     {"201", "CB"},
     {"otroRoba:201,1"}},
    {"another's CB with a bad option draws one",
     2,
     {"0", "1", "0", "0", "0", "x"},
     "1011",
     {"201", "CB"},
     {"otroRoba:201,1"}},
    {"another's huge CB is clamped", 2, {}, "1011", {"201", "CB", "99999"}, {"otroRoba:201,30"}},
    {"own TP gives the cards", 2, {}, "1011", {YO, "TP", "T", "9", "0"}, {"robarPozo:100,[9|T|0]"}},
    {"another's TP reads no cards", 2, {}, "1011", {"201", "TP", "T", "9", "0"}, {"robarPozo:201,"}},
    {"TC gives the card", 2, {}, "1011", {"201", "TC", "P", "5", "0"}, {"tirar:201,[5|P|0]"}},
    {"TC without its card is skipped", 2, {}, "1011", {"201", "TC", "P"}, {}},
    {"1011 unknown word", 2, {}, "1011", {"201", "XX"}, {}},
    {"1011 with one argument", 2, {}, "1011", {"201"}, {}},
    {"1011 empty player id", 2, {}, "1011", {"", "CB", "2"}, {}},
    {"1007 P is the pile", 2, {}, "1007", {"P", "2", "C", "4", "0", "J", "0", "0"}, {"pozo:[4|C|0][0|J|0]"}},
    {"1007 M is the dead hand", 2, {}, "1007", {"M", "11", "D", "1", "1"}, {"muerto:[1|D|1]"}},
    {"1007 X does nothing", 2, {}, "1007", {"X", "1", "D", "1", "1"}, {}},
    {"1014 with two arguments is the refusal", 2, {}, "1014", {YO, "7"}, {"exponer:-,0,0,"}},
    {"1014 lays the meld",
     2,
     {},
     "1014",
     {"201", "7", "2", "C", "4", "0", "C", "5", "0", "C", "6", "0"},
     {"exponer:201,7,2,[4|C|0][5|C|0][6|C|0]"}},
    {"1015 with two arguments is ignored", 2, {}, "1015", {YO, "4"}, {}},
    {"1015 cards and flags",
     2,
     {},
     "1015",
     {YO, "4", "6", "C", "4", "0", "0", "C", "5", "0", "1", "C", "6"},
     {"colocar:100,4,6,[4|C|0][5|C|0],01"}},
    {"1040 with one argument", 2, {}, "1040", {"50"}, {"minima:0,50"}},
    {"1040 with two arguments", 2, {}, "1040", {"50", "30"}, {"minima:30,50"}},
    {"1026 two seats, 12 arguments, user's side",
     2,
     {},
     "1026",
     {"5000", YO, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {"resultado:5000,2,1 2 3 4 5 6 7 8 9 10"}},
    {"1026 two seats, 13 arguments, total",
     2,
     {},
     "1026",
     {"0", "201", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1500"},
     {"resultadoTotal:0,1,1 2 3 4 5 6 7 8 9 10,1500"}},
    {"1026 missing items read -1",
     2,
     {},
     "1026",
     {"0", YO, "1", "2"},
     {"resultado:0,2,1 2 -1 -1 -1 -1 -1 -1 -1 -1"}},
    {"1026 four seats, 13 arguments",
     4,
     {},
     "1026",
     {"0", "202", YO, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {"resultado:0,2,1 2 3 4 5 6 7 8 9 10"}},
    {"1026 four seats, 14 arguments, other side",
     4,
     {},
     "1026",
     {"0", "201", "203", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "900"},
     {"resultadoTotal:0,1,1 2 3 4 5 6 7 8 9 10,900"}},
    {"1026 extras are dropped",
     2,
     {},
     "1026",
     {"0", YO, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
     {"resultadoTotal:0,2,1 2 3 4 5 6 7 8 9 10,11"}},
    {"1029 naming the user", 2, {}, "1029", {YO, "800", "x", "300"}, {"total:800,300"}},
    {"1029 naming an opponent", 4, {}, "1029", {"201", "800", "x", "300"}, {"total:300,800"}},
    {"1029 naming the partner", 4, {}, "1029", {"202", "800", "x", "300"}, {"total:800,300"}},
    {"1029 short", 2, {}, "1029", {YO, "800"}, {}},
    {"1017 clamps the count", 2, {}, "1017", {"201", "100000"}, {"numeroCartas:201,216"}},
    {"1017 empty id", 2, {}, "1017", {"", "3"}, {}},
    {"1027 clamps the count", 2, {}, "1027", {"50"}, {"cantMuertos:4"}},
    {"1013 the stock", 2, {}, "1013", {"44"}, {"mazo:44"}},
    {"1016 dead hand", 2, {}, "1016", {"201"}, {"llevaMuerto:201"}},
    {"1028 points", 2, {}, "1028", {"120", "-40"}, {"actual:120,-40"}},
    {"1030 rollback keeps the number text", 2, {}, "1030", {"201", "7"}, {"rollback:201,7"}},
    {"1004 hides the results", 2, {}, "1004", {"201"}, {"repartidor:"}},
    {"1018 user among winners", 4, {}, "1018", {"202", YO}, {"ganadores:202 100,1,0"}},
    {"1019 by abandonment", 2, {}, "1019", {"201"}, {"ganadores:201,0,1"}},
};

} // namespace

TEST_F(RumyDealerTest, eachMessageMakesItsSceneCall)
{
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nombre);
        // Each row gets a fresh table, but the dealer and its link stay the same for the whole
        // loop, so a row must not depend on dealer state left by an earlier one. The dealer is not
        // told of the change; it meets the new table through the scene.
        sentarEn(c.asientos, c.params);
        llega(c.codigo, c.args);
        EXPECT_EQ(llamadas(), c.esperado);
    }
}

TEST_F(RumyDealerTest, anEmptyIdNeverReachesTheRegistry)
{
    // The seated players are already registered, so the count is compared with its value before
    // the messages instead of a fixed number.
    const int antes = JugadoresOnline::count();
    llega("1011", {"", "CB"});
    // Here the id is missing altogether, not empty.
    llega("1016", {});
    // The rest of this meld is complete, so the empty id is the sole reason to skip it.
    llega("1014", {"", "7", "2", "C", "4", "0"});
    EXPECT_EQ(JugadoresOnline::count(), antes);
    EXPECT_FALSE(JugadoresOnline::contains(QString()));
}

TEST_F(RumyDealerTest, requestsSendTheirExactTexts)
{
    // The constructor takes the value before the suit, while the sent text puts the suit first:
    // Carta("5", "P", "0") goes out as P|5|0.
    const QList<Carta> dos{Carta("5", "P", "0"), Carta("6", "P", "1")};
    dealer->robarCarta();
    dealer->robarDelPozo();
    dealer->robarDelPozo(7, dos);
    // A number with no cards still sends the number, giving "1010|TP|-1", unlike the call without
    // arguments, which sends "1010|TP".
    dealer->robarDelPozo(-1, QList<Carta>{});
    dealer->tirarCarta(Carta("5", "P", "0"));
    dealer->pasarTurno();
    dealer->exponerJuego({Carta("4", "C", "0"), Carta("5", "C", "0"), Carta("6", "C", "0")});
    dealer->colocarCarta(4, {Carta("7", "C", "1")});
    // The sent list is never cleared here, so this also requires that SetUp() sent nothing.
    EXPECT_EQ(link->sent(),
              QStringList({"1010|CB", "1010|TP", "1010|TP|7|P|5|0|P|6|1", "1010|TP|-1", "1010|TC|P|5|0",
                           "1010|PT", "1014|C|4|0|C|5|0|C|6|0", "1015|4|C|7|1"}));
}

TEST_F(RumyDealerTest, errorsGoToTheirChannelsOperation)
{
    // The digits before the E pick the scene method: 1010 goes to errTirar, 1011 to errAccion,
    // 1014 to errExponer and 1015 to errColocar. 1020 has no rummy operation and makes no call.
    // The text is passed on whole, and a missing second argument reads as empty.
    llega("666", {"1010E913", "p"});
    llega("666", {"1011E900", ""});
    llega("666", {"1014E902"});
    llega("666", {"1015E901", "q"});
    llega("666", {"1020E900", "q"});
    EXPECT_EQ(llamadas(), QStringList({"errTirar:1010E913,p", "errAccion:1011E900,", "errExponer:1014E902,",
                                       "errColocar:1015E901,q"}));
}

TEST_F(RumyDealerTest, afterTearDownNoRummyMessageIsHandled)
{
    dealer->tearDownRumy();
    llega("1014", {"201", "7", "2", "C", "4", "0"});
    llega("1029", {YO, "800", "x", "300"});
    EXPECT_TRUE(llamadas().isEmpty());
    // Set up twice listens once.
    dealer->setUpRumy();
    dealer->setUpRumy();
    llega("1013", {"3"});
    // A doubled handler would record "mazo:3" twice and fail here.
    EXPECT_EQ(llamadas(), QStringList{"mazo:3"});
}

TEST_F(RumyDealerTest, withoutARummySceneNothingIsCalled)
{
    // This scene has the general delegates without the rummy ones, so the dealer has to cope with
    // finding no rummy scene, for errors as well as for ordinary messages.
    testkit::RecordingDelegates otra;
    dealer->setMesaDelegate(&otra);
    llega("1008", {"CB"});
    llega("666", {"1010E913", "p"});
    EXPECT_TRUE(llamadas().isEmpty());
}

TEST_F(RumyDealerTest, ratingAndBalanceAfterAMatchUpdateTheUsersRecord)
{
    QObject dueno;
    int avisos = 0;
    Usuario::jugador()->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), &dueno,
                                         [&](const platform::Event&) { ++avisos; });
    // The second argument is the new value and replaces the old one; the first is not added to it.
    llega("1032", {"15", "1215"});
    llega("1033", {"-20", "480.5"});
    llega("1033", {"-20"});       // no new value
    llega("1032", {"15", "abc"}); // not a number
    EXPECT_EQ(Usuario::jugador()->elo(), 1215);
    // 480.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(Usuario::jugador()->saldo(), 480.5);
    // One notice for each of the two valid messages; the two rejected ones must neither change the
    // record nor notify.
    EXPECT_EQ(avisos, 2);
}

TEST(RumyErrorLabels, eachPairShowsItsLabelOrNothing)
{
    const struct {
        const char* canal;
        const char* codigo;
        // An empty key means the pair has no label.
        const char* clave;
    } casos[] = {
        {"1010", "913", "debeSeleccionarJuegoParaLevantar"},
        {"1010", "904", "tooltip_2"},
        {"1010", "999", ""},
        {"1014", "902", ""},
        {"1015", "901", ""},
        {"1011", "900", "noSumaPuntosSuficientes"},
        {"1010", "900", "noLlegaMinimoLevantar"},
        {"1014", "907", "juegoNoValido"},
        {"1015", "908", "todaviaNoPuedeCortar"},
        {"1015", "909", "noPuedeColocarCarta"},
    };
    // The label depends on both parts: 900 gives one key under 1011 and another under 1010. A
    // failure prints the pair in the form the 666 message uses, such as 1010E913.
    for (const auto& c : casos)
        EXPECT_EQ(RumyErrorCodes::etiqueta(QLatin1StringView(c.canal), c.codigo),
                  QString::fromLatin1(c.clave))
            << c.canal << "E" << c.codigo;
}
