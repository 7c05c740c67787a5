// The Conga family's card readers, table options and cut text.
#include "conga/CongaNetMsg.h"

#include <gtest/gtest.h>

namespace {

// Runs the cards together in one string, with "*" after those marked as new, so that a single
// comparison covers number, order, marker and mark: "[5|O|1][6|O|0]*".
QString texto(const QList<Carta>& cartas)
{
    QStringList t;
    for (const Carta& c : cartas)
        t << c.toString() + (c.nueva ? QStringLiteral("*") : QString());
    return t.join(QString());
}

QStringList args(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromLatin1(s);
    return r;
}

// One row of a reader's table: esperado is in the form that texto() gives, empty for no cards, and
// nombre identifies the row when it fails.
struct CasoLista {
    const char* nombre;
    QStringList args;
    const char* esperado;
};

} // namespace

TEST(CongaMensajes, dealtHandsReadPairsOrTriplesByTheThirdField)
{
    // In O, 1, E, 12 the third field is a suit, so the cards are read as pairs and their marker is
    // 0. In O, 1, 0, E, 12, 1 it is a number, so they are read as triples. A bad suit or value
    // costs just its own group: the 7 of B after two bad ones is still read.
    const CasoLista casos[] = {
        {"pairs", args({"O", "1", "E", "12"}), "[1|O|0][12|E|0]"},
        {"triples", args({"O", "1", "0", "E", "12", "1"}), "[1|O|0][12|E|1]"},
        {"incomplete last triple dropped", args({"O", "1", "0", "E", "12"}), "[1|O|0]"},
        {"unknown suit and non-decimal value dropped", args({"X", "1", "0", "O", "x", "0", "B", "7", "2"}),
         "[7|B|2]"},
        {"joker and French suits", args({"J", "0", "1", "P", "13", "0"}), "[0|J|1][13|P|0]"},
        {"empty", {}, ""},
    };
    for (const CasoLista& c : casos)
        EXPECT_EQ(texto(CongaNetMsg::leerReparto(c.args)), QLatin1String(c.esperado)) << c.nombre;
}

TEST(CongaMensajes, laidDownMeldsNeedFiveArgumentsForTriples)
{
    // The first two fields are not cards, so the field that tells triples from pairs is the fifth:
    // "O" in the second row means pairs, "1" in the third means triples.
    const CasoLista casos[] = {
        // One pair: the triple test needs a fifth argument.
        {"one pair", args({"201", "3", "O", "5"}), "[5|O|0]"},
        {"pairs", args({"201", "3", "O", "5", "O", "6"}), "[5|O|0][6|O|0]"},
        {"triples", args({"201", "3", "O", "5", "1", "O", "6", "0"}), "[5|O|1][6|O|0]"},
        {"no cards", args({"201", "3"}), ""},
    };
    for (const CasoLista& c : casos)
        EXPECT_EQ(texto(CongaNetMsg::leerJuegoExpuesto(c.args)), QLatin1String(c.esperado)) << c.nombre;
}

TEST(CongaMensajes, placedCardsReadGroupsOfThreeOrFourWithTheNewMark)
{
    // Cards start at the fourth field, and the sixth decides the group size. "N" there is already
    // the mark of a group of three, and the seventh field left over is ignored; a number there
    // makes groups of four, with the mark last. Just "N" sets the new mark: "-" and "x" leave it
    // off.
    const CasoLista casos[] = {
        {"two arguments", args({"201", "202"}), ""},
        // Exactly six: groups of three (suit, value, marker).
        {"six", args({"201", "202", "4", "O", "5", "N"}), "[5|O|0]*"},
        {"seven, sixth not numeric", args({"201", "202", "4", "O", "5", "N", "O"}), "[5|O|0]*"},
        {"groups of four", args({"201", "202", "4", "O", "5", "1", "-", "O", "6", "0", "N"}),
         "[5|O|1][6|O|0]*"},
        {"hostile card skipped", args({"201", "202", "4", "Z", "5", "1", "N", "O", "6", "0", "x"}),
         "[6|O|0]"},
    };
    for (const CasoLista& c : casos)
        EXPECT_EQ(texto(CongaNetMsg::leerColocadas(c.args)), QLatin1String(c.esperado)) << c.nombre;
}

TEST(CongaMensajes, tableOptionsReadJokersAndReentries)
{
    // Jokers are read from the third option and re-entries from the fourth.
    EXPECT_TRUE(CongaNetMsg::comodines(args({"0", "100", "1", "2"})));
    EXPECT_FALSE(CongaNetMsg::comodines(args({"0", "100", "0", "2"})));
    EXPECT_EQ(CongaNetMsg::reenganches(args({"0", "100", "1", "2"})), 2);
    // Missing, not a number, negative or beyond the table's choices.
    EXPECT_EQ(CongaNetMsg::reenganches(args({"0", "100", "1"})), 0);
    EXPECT_EQ(CongaNetMsg::reenganches(args({"0", "100", "1", "dos"})), 0);
    EXPECT_EQ(CongaNetMsg::reenganches(args({"0", "100", "1", "-4"})), 0);
    // This value doesn't fit an int, so it counts as no number and gives 0. The 7 below does parse
    // and is cut to the maximum instead.
    EXPECT_EQ(CongaNetMsg::reenganches(args({"0", "100", "1", "99999999999"})), 0);
    EXPECT_EQ(CongaNetMsg::reenganches(args({"0", "100", "1", "7"})), CongaNetMsg::MAX_REENGANCHES);
}

// The order is the cut card, then the melds, then the loose cards, each as suit, value and marker.
// The separator at the end is what tells the two forms apart, so the forms can't be merged without
// changing the text sent.
TEST(CongaMensajes, theCutTextHasTwoForms)
{
    const Carta siete("7", "E");
    // Without melds every card is followed by the separator.
    EXPECT_EQ(CongaNetMsg::textoCorte(siete, {}, {Carta("1", "O")}), "E|7|0|O|1|0|");
    EXPECT_EQ(CongaNetMsg::textoCorte(Carta("7", "O"), {}, {Carta("1", "O"), Carta("12", "E")}),
              "O|7|0|O|1|0|E|12|0|");
    // With melds every card after the first is preceded by it, and nothing marks the melds.
    EXPECT_EQ(CongaNetMsg::textoCorte(siete, {{Carta("1", "O"), Carta("2", "O"), Carta("3", "O")}},
                                      {Carta("12", "C")}),
              "E|7|0|O|1|0|O|2|0|O|3|0|C|12|0");
    // Empty melds count as none.
    EXPECT_EQ(CongaNetMsg::textoCorte(siete, {{}}, {}), "E|7|0|");
}

TEST(CongaMensajes, theCutTextGoesOutAsCheckedFields)
{
    // The final separator gives an empty last field, which is kept so that joining the fields
    // again yields the same text.
    EXPECT_EQ(CongaNetMsg::camposCorte("E|7|0|O|1|0|"), args({"E", "7", "0", "O", "1", "0", ""}));
    EXPECT_EQ(CongaNetMsg::camposCorte("E|7|0|O|1|0"), args({"E", "7", "0", "O", "1", "0"}));
    // Anything that is not a card field refuses the whole text.
    EXPECT_TRUE(CongaNetMsg::camposCorte("E|7|0|1010|C").isEmpty());
    // Two separators at the end leave two empty fields, and just one is allowed. The text below
    // fails for lacking the card's third field.
    EXPECT_TRUE(CongaNetMsg::camposCorte("E|7|0||").isEmpty());
    EXPECT_TRUE(CongaNetMsg::camposCorte("E|7").isEmpty());
}
