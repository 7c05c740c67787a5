/*
 * Checks the reading of the indicator and the scores and the writing of a declaration. The readers
 * return whether the arguments were usable and fill an output parameter, so the tests look at
 * both.
 */
#include "conga/indianrummy/MensajesIndian.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace MensajesIndian;

TEST(MensajesIndian, theIndicatorIsACardOrNone)
{
    // The same variable goes through the successful reads, so the empty replies must clear the
    // nine left by the first one.
    std::optional<Carta> m;
    ASSERT_TRUE(leerMuestra({"P", "9"}, m));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->toString(), "[9|P|0]");
    for (const QStringList& nada : {QStringList{}, QStringList{""}, QStringList{"", ""}}) {
        ASSERT_TRUE(leerMuestra(nada, m));
        EXPECT_FALSE(m);
    }
    for (const QStringList& malo : {QStringList{"P"}, QStringList{"X", "9"}, QStringList{"P", "nueve"}})
        EXPECT_FALSE(leerMuestra(malo, m)) << malo.join('|').toStdString();
}

TEST(MensajesIndian, theScoresCountDownFromTheWholeSecondsLessTwo)
{
    struct Caso {
        const char* ms;
        int segundos;
    };
    // The milliseconds are cut to whole seconds before 2 is taken off: 10500 gives 10, then 8.
    // Negative times count as 0 and so give -2, and huge ones stop at a day.
    for (const Caso& c : {Caso{"10000", 8}, Caso{"10500", 8}, Caso{"4000", 2}, Caso{"2500", 0},
                          Caso{"1000", -1}, Caso{"-5000", -2}, Caso{"1e300", 24 * 3600 - 2}}) {
        Puntajes p;
        ASSERT_TRUE(leerPuntajes({c.ms}, p)) << c.ms;
        EXPECT_EQ(p.segundos, c.segundos) << c.ms;
    }
    Puntajes p;
    EXPECT_FALSE(leerPuntajes({"pronto", "100", "12", "50"}, p));
    EXPECT_FALSE(leerPuntajes({}, p));
    // Qt parses nan as a double, so a successful conversion alone is not enough.
    EXPECT_FALSE(leerPuntajes({"nan"}, p));
}

TEST(MensajesIndian, theScoresKeepWholePlayersInTheirOrder)
{
    Puntajes p;
    // After the time come groups of three: id, points, balance change. The group with the empty id
    // is dropped whole, and so is the unfinished 300, 7; the three lists stay parallel.
    ASSERT_TRUE(leerPuntajes({"10000", "201", "40", "-12.5", "", "3", "1", "100", "0", "25", "300", "7"}, p));
    EXPECT_EQ(p.ids, (QStringList{"201", "100"}));
    EXPECT_EQ(p.puntos, (QStringList{"40", "0"}));
    EXPECT_EQ(p.difSaldos, (QStringList{"-12.5", "25"}));
}

TEST(MensajesIndian, theDeclarationNamesTheCardThenEachMeld)
{
    const QList<QList<Carta>> juegos{{Carta("1", "C"), Carta("2", "C"), Carta("3", "C")},
                                     {Carta("7", "T"), Carta("7", "D"), Carta("7", "P")}};
    // C and the declared card come first, then an X opens each meld. With no melds there is no X
    // at all.
    EXPECT_EQ(cadenaDeclaracion(Carta("9", "P"), juegos).join('|'),
              "C|P|9|0|X|C|1|0|C|2|0|C|3|0|X|T|7|0|D|7|0|P|7|0");
    EXPECT_EQ(cadenaDeclaracion(Carta("9", "P"), {}).join('|'), "C|P|9|0");
}

} // namespace
