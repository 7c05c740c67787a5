/*
 * Checks how the vintage messages are read and written as flat argument lists. The readers turn a
 * reply into flagged card groups plus an optional cut card, and the tests render that result as
 * short strings so that a whole reply compares at once. One table of argument lists goes through
 * both the cut reader and the lay-down reader, because the two share a layout but differ at the
 * end. The remaining tests cover the flags, the verdict and the texts the client sends.
 */
#include "conga/vintage/GruposVintage.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace GruposVintage;

// A group as "flag:cards", "-" for no flag: "1:[1|O|0][2|O|0]".
QString texto(const Grupo& g)
{
    // The dash keeps a group with no flag apart from one whose flag is 0: "-:" against "0:".
    QString t = g.bandera ? *g.bandera : QStringLiteral("-");
    t += QLatin1Char(':');
    for (const Carta& c : g.cartas)
        t += c.toString();
    return t;
}

// The order is fixed: meld 1, meld 2, loose cards, cut card. The expected lists in the table
// depend on it.
QStringList grupos(const Respuesta& r)
{
    return {texto(r.juego1), texto(r.juego2), texto(r.sueltas),
            r.corte ? r.corte->toString() : QStringLiteral("-")};
}

// A card takes three arguments with the suit first, while toString() puts the value first: O, 1, 0
// reads back as [1|O|0].
const QStringList TRES_OROS{"O", "1", "0", "O", "2", "0", "O", "3", "0"};

QStringList junto(std::initializer_list<QStringList> partes)
{
    QStringList r;
    for (const QStringList& p : partes)
        r += p;
    return r;
}

// Both readings are expected from the same arguments. The lay-down reading has no cut card in
// these cases, even when the arguments hold one.
struct CasoLectura {
    const char* nombre;
    QStringList args;
    QStringList corte;  // the 1016 reading
    QStringList bajada; // the 1050 reading
};

const QString OROS = "[1|O|0][2|O|0][3|O|0]";

// In the first row x is skipped, 1 is the flag of meld 1 and three cards follow; juego2 then
// starts a group with flag 0 and the five of C. OROS and TRES_OROS must stay defined above this
// table, since statics of one file are initialised in order and the rows copy them.
const CasoLectura LECTURAS[] = {
    {"both melds, loose cards and a cut card",
     junto({{"x", "1"},
            TRES_OROS,
            {"juego2", "0", "C", "5", "0", "sueltas", "1", "E", "7", "0", "corte", "B", "12", "0"}}),
     {"1:" + OROS, "0:[5|C|0]", "1:[7|E|0]", "[12|B|0]"},
     {"1:" + OROS, "0:[5|C|0]", "1:[7|E|0]", "-"}},
    {"a loose group of only its flag",
     junto({{"x", "1"}, TRES_OROS, {"juego2", "1"}, TRES_OROS, {"sueltas", "0", "corte", "B", "12", "0"}}),
     {"1:" + OROS, "1:" + OROS, "0:", "[12|B|0]"},
     {"1:" + OROS, "1:" + OROS, "0:", "-"}},
    // Two arguments left are too few for a group of the cut reply, but one for the lay-down's.
    {"a last part of a flag and the cut marker",
     junto({{"x", "1"}, TRES_OROS, {"juego2", "1", "C", "5", "0", "sueltas", "0", "corte"}}),
     {"1:" + OROS, "1:[5|C|0]", "-:", "-"},
     {"1:" + OROS, "1:[5|C|0]", "0:", "-"}},
    {"arguments after the cut card and the third group are ignored",
     junto({{"x", "1"},
            TRES_OROS,
            {"juego2", "1", "sueltas", "1", "corte", "B", "12", "0", "O", "4", "0", "z"}}),
     {"1:" + OROS, "1:", "1:", "[12|B|0]"},
     {"1:" + OROS, "1:", "1:", "-"}},
    {"a group without a marker takes the rest; an incomplete card is dropped",
     {"x", "1", "O", "1", "0", "O", "2"},
     {"1:[1|O|0]", "-:", "-:", "-"},
     {"1:[1|O|0]", "-:", "-:", "-"}},
    {"hostile cards are skipped, the groups still line up",
     {"x", "1", "X", "1",      "0", "O",       "a", "0",     "O", "1", "-1",
      "O", "5", "0", "juego2", "1", "sueltas", "1", "corte", "Q", "1", "0"},
     {"1:[5|O|0]", "1:", "1:", "-"},
     {"1:[5|O|0]", "1:", "1:", "-"}},
    {"nothing but the skipped argument", {"x"}, {"-:", "-:", "-:", "-"}, {"-:", "-:", "-:", "-"}},
    {"no argument at all", {}, {"-:", "-:", "-:", "-"}, {"-:", "-:", "-:", "-"}},
};

class Lecturas : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(Lecturas, theCutAndLayDownRepliesReadTheirGroups)
{
    const CasoLectura& c = GetParam();
    EXPECT_EQ(grupos(leerSolicitudCorte(c.args)), c.corte);
    EXPECT_EQ(grupos(leerSolicitudBajada(c.args)), c.bajada);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so the other
// characters of nombre become underscores. The results must also differ from row to row, or the
// registration fails.
INSTANTIATE_TEST_SUITE_P(Vintage, Lecturas, ::testing::ValuesIn(LECTURAS), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.nombre; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST(GruposVintage, aGroupIsValidOnlyWithTheFlagOne)
{
    // A leading space still counts as one, while another number, a word, an empty flag and a
    // missing flag all make the group invalid.
    for (auto [bandera, valido] :
         std::initializer_list<std::pair<std::optional<QString>, bool>>{{"1", true},
                                                                        {" 1", true},
                                                                        {"0", false},
                                                                        {"2", false},
                                                                        {"x", false},
                                                                        {"", false},
                                                                        {std::nullopt, false}}) {
        Grupo g;
        g.bandera = bandera;
        EXPECT_EQ(g.valido(), valido) << (bandera ? bandera->toStdString() : "none");
    }
}

TEST(GruposVintage, theVerdictReadsArgumentsTwoFourAndSix)
{
    // The flags sit at indexes 1, 3 and 5. In the second case the ones at 0, 2 and 4 are ignored,
    // so only ok2 is true; a position past the end of the list reads as false.
    struct Caso {
        QStringList args;
        bool ok1, ok2, ok3;
    };
    for (const Caso& c : {Caso{{"a", "1", "b", "0", "c", "1"}, true, false, true},
                          Caso{{"1", "0", "1", "1", "1", "x"}, false, true, false},
                          Caso{{"a", "1", "b", "1"}, true, true, false}, Caso{{"a"}, false, false, false},
                          Caso{{}, false, false, false}}) {
        const Veredicto v = leerValidoCorte(c.args);
        EXPECT_EQ(v.ok1, c.ok1) << c.args.join('|').toStdString();
        EXPECT_EQ(v.ok2, c.ok2) << c.args.join('|').toStdString();
        EXPECT_EQ(v.ok3, c.ok3) << c.args.join('|').toStdString();
        EXPECT_FALSE(v.ok4);
    }
}

TEST(GruposVintage, theHandTextEndsWithABarAndIsEmptyForNoCard)
{
    // The closing bar comes from a last, empty argument after the cards, which join() turns into a
    // trailing separator.
    EXPECT_EQ(cadenaMano({Carta("1", "O"), Carta("5", "C")}).join('|'), "O|1|0|C|5|0|");
    EXPECT_EQ(cadenaMano({}).join('|'), "");
    // An empty list and a list with one empty string join to the same text, so only the size tells
    // them apart.
    EXPECT_EQ(cadenaMano({}).size(), 1) << "one empty argument";
}

TEST(GruposVintage, theArrangementTextNamesEveryPlace)
{
    const QList<Carta> oros{Carta("1", "O"), Carta("2", "O"), Carta("3", "O")};
    EXPECT_EQ(cadenaArreglo(oros, {}, {Carta("7", "E")}, Carta("12", "B")).join('|'),
              "juego1|O|1|0|O|2|0|O|3|0|juego2|sueltas|E|7|0|corte|B|12|0");
    // The place names stay when their groups are empty, and without a cut card corte is followed
    // by one empty argument. The third field of the card, 1 here, is carried through.
    EXPECT_EQ(cadenaArreglo({}, {Carta("5", "C", "1")}, {}, std::nullopt).join('|'),
              "juego1|juego2|C|5|1|sueltas|corte|");
}

TEST(GruposVintage, aCutByDropPutsAutoInFront)
{
    // The two forms of the cut text: with melds no bar at the end, without one after each card.
    EXPECT_EQ(cadenaCorteAuto(QString("B|12|0|O|1|0|O|2|0|").split('|')).join('|'),
              "auto|B|12|0|O|1|0|O|2|0|");
    // split() keeps empty parts, so the closing bar of the text above becomes a last empty
    // argument, which this text lacks. Both must come out as they went in, behind auto.
    EXPECT_EQ(cadenaCorteAuto(QString("E|7|0|O|1|0|O|2|0").split('|')).join('|'), "auto|E|7|0|O|1|0|O|2|0");
}

} // namespace
