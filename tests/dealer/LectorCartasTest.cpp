// The one reader of whole cards, over the card layouts of every family that sends them.
#include "core/net/LectorCartas.h"

#include <gtest/gtest.h>

namespace {

using LectorCartas::Formato;

struct Caso {
    const char* nombre;
    Formato formato;
    QStringList args;
    qsizetype desde;
    const char* esperado;
};

QString texto(const QList<Carta>& cartas)
{
    QString t;
    for (const Carta& c : cartas)
        t += c.toString();
    return t;
}

TEST(LectorCartas, keepsOnlyWholeCardsOfTheFamilysDeck)
{
    const Caso casos[] = {
        {"rummy triples from a position",
         LectorCartas::RUMY,
         {"x", "P", "1", "0", "J", "0", "1"},
         1,
         "[1|P|0][0|J|1]"},
        {"rummy: a Spanish suit is not in the deck",
         LectorCartas::RUMY,
         {"O", "1", "0", "C", "5", "1"},
         0,
         "[5|C|1]"},
        {"Conga: Spanish and French suits",
         LectorCartas::CONGA,
         {"O", "1", "0", "T", "13", "1"},
         0,
         "[1|O|0][13|T|1]"},
        {"Conga pairs take deck 0",
         LectorCartas::CONGA_SIN_MAZO,
         {"E", "12", "B", "7"},
         0,
         "[12|E|0][7|B|0]"},
        {"unknown suit, non-decimal value or deck",
         LectorCartas::CONGA,
         {"X", "1", "0", "O", "x", "0", "B", "7", "-1", "C", "99999", "0", "D", "2", "2"},
         0,
         "[2|D|2]"},
        {"a trailing incomplete card", LectorCartas::RUMY, {"P", "1", "0", "C", "5"}, 0, "[1|P|0]"},
        {"a position before the list or past its end", LectorCartas::RUMY, {"P", "1", "0"}, -1, ""},
        {"past the end", LectorCartas::CONGA_SIN_MAZO, {"P", "1"}, 2, ""},
        {"too few fields per card", Formato{LectorCartas::Baraja::Francesa, 1}, {"P", "1"}, 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(texto(LectorCartas::leerLista(c.args, c.desde, c.formato)), QString::fromLatin1(c.esperado))
            << c.nombre;
}

TEST(LectorCartas, writesTheTriplesItReads)
{
    const QStringList campos{"P", "1", "0", "J", "0", "1"};
    EXPECT_EQ(LectorCartas::aTexto(LectorCartas::leerLista(campos, 0)), campos);
}

} // namespace
