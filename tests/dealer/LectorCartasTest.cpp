// The one reader of whole cards, over the card layouts of every family that sends them.
#include "core/net/LectorCartas.h"

#include <gtest/gtest.h>

namespace {

using LectorCartas::Baraja;
using LectorCartas::Formato;

// One row of the table: the fields of a message, the index where its cards start and the cards
// expected. A message gives the suit first and toString the value first, so "P", "1", "0" is
// expected as [1|P|0].
struct Caso {
    const char* nombre;
    Formato formato;
    QStringList args;
    qsizetype desde;
    const char* esperado;
};

// Joins the cards without a separator, so one comparison covers their number, order and content.
// No cards gives an empty text.
QString texto(const QList<Carta>& cartas)
{
    QString t;
    for (const Carta& c : cartas)
        t += c.toString();
    return t;
}

// A card that fails the deck's check is skipped with all its fields, which keeps the following
// cards aligned. In the Conga row with X, x, -1 and 99999, four triples are dropped and the fifth,
// D 2 2, is still read from its proper place. The format sets how many fields a card takes: three
// where the deck number is sent, two where deck 0 is assumed. A trump format also accepts texts
// that are no suit, and a lone SIN_TRIUNFO gives a card with an empty value.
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
        // The pairs of the trick games, each against its deck.
        {"trick French pairs with jokers, a lone trailing suit dropped",
         LectorCartas::trick(Baraja::PokerYComodines),
         {"P", "1", "D", "13", "J", "2", "C"},
         0,
         "[1|P|0][13|D|0][2|J|0]"},
        {"trick French: a Spanish suit, a value past the king, no number, a leading zero",
         LectorCartas::trick(Baraja::PokerYComodines),
         {"O", "1", "P", "14", "C", "0", "T", "x", "D", "07", "P", "-1", "C", "5"},
         0,
         "[5|C|0]"},
        {"trick Spanish: the French suits and 13 are not in the deck",
         LectorCartas::trick(Baraja::Espanola),
         {"O", "12", "B", "1", "P", "1", "E", "13", "J", "1", "C", "8"},
         0,
         "[12|O|0][1|B|0][8|C|0]"},
        {"Sueca numbers 1 to 7 and 10 to 12",
         LectorCartas::trick(Baraja::Sueca),
         {"P", "7", "C", "10", "D", "12", "T", "8", "P", "9", "C", "13", "O", "1"},
         0,
         "[7|P|0][10|C|0][12|D|0]"},
        {"a trick table of no known game takes both suit sets",
         LectorCartas::trick(Baraja::PokerYEspanola),
         {"O", "12", "P", "13", "X", "1"},
         0,
         "[12|O|0][13|P|0]"},
        {"the trump's no-suit texts, with a value or without",
         LectorCartas::triunfo(Baraja::PokerYComodines),
         {"NULAS", "0", "J", "0", "C", "12"},
         0,
         "[0|NULAS|0][0|J|0][12|C|0]"},
        {"a trump with no value",
         LectorCartas::triunfo(Baraja::Espanola),
         {"SIN_TRIUNFO"},
         0,
         "[|SIN_TRIUNFO|0]"},
        {"a suit of the deck is no trump without its value",
         LectorCartas::triunfo(Baraja::PokerYComodines),
         {"D"},
         0,
         ""},
        {"a trump suit the deck lacks", LectorCartas::triunfo(Baraja::Espanola), {"P", "1", "X", "2"}, 0, ""},
        {"Ace-Deuce: the French deck without jokers",
         LectorCartas::A2,
         {"P", "1", "D", "13", "J", "1", "O", "1"},
         0,
         "[1|P|0][13|D|0]"},
        // Truco: the 40-card numbering over the Spanish suits and truco_pa's French ones.
        {"Truco: Spanish and French suits, no 8, 9, 13 or non-number",
         LectorCartas::TRUCO,
         {"O", "7", "E", "1", "P", "12", "B", "8", "C", "9", "D", "13", "J", "1", "O", "x", "E", ""},
         0,
         "[7|O|0][1|E|0][12|P|0]"},
        {"Truco's empty slots count only in a deal",
         LectorCartas::TRUCO,
         {"N", "-1", "O", "-1", "B", "12"},
         0,
         "[12|B|0]"},
        {"a Truco deal keeps its empty slots in place, not other cards the deck lacks",
         LectorCartas::TRUCO_REPARTO,
         {"O", "7", "N", "-1", "X", "3", "O", "8", "B", "12", "E"},
         0,
         "[7|O|0][-1|N|0][12|B|0]"},
    };
    // EXPECT rather than ASSERT lets the later rows run after a failure, and the row's name tells
    // which one failed.
    for (const Caso& c : casos)
        EXPECT_EQ(texto(LectorCartas::leerLista(c.args, c.desde, c.formato)), QString::fromLatin1(c.esperado))
            << c.nombre;
}

// The result and the optional card together tell three cases apart: true with a card is a card
// shown, true without one is a card's back, and false is a message that cannot be read. A caller
// that looked at the card alone could not tell a back from a bad message.
TEST(LectorCartas, aCardShownByItsBackIsAMessageThatEndsBeforeIt)
{
    // The card's fields start at index 2, after the code and "TC". Reading from 4, the size of the
    // list, is the case of a message that ends before its card.
    const QStringList jugada{"201", "TC", "O", "7"};
    // Starts with a card in it, so the next check proves that a back clears the variable and does
    // not merely leave it empty.
    std::optional<Carta> carta = Carta("1", "P");
    EXPECT_TRUE(LectorCartas::leerODorso(jugada, 4, carta, LectorCartas::TRUCO, "test"));
    EXPECT_FALSE(carta) << "no fields: the card's back";
    EXPECT_TRUE(LectorCartas::leerODorso(jugada, 2, carta, LectorCartas::TRUCO, "test"));
    // The constructor takes the value before the suit, the reverse of the message's "O", "7".
    EXPECT_EQ(carta, Carta("7", "O"));
    EXPECT_FALSE(LectorCartas::leerODorso({"201", "TC", "O"}, 2, carta, LectorCartas::TRUCO, "test"))
        << "half a card is no back";
    // Both fields are there, but X is no suit of the deck, so the read fails and is not taken for
    // a back.
    EXPECT_FALSE(LectorCartas::leerODorso({"201", "TC", "X", "7"}, 2, carta, LectorCartas::TRUCO, "test"));
}

// Reads with the default format, which takes suit, value and deck, and expects aTexto to give back
// the same fields in the same order. The second card has value 0 and deck 1, so a writer that
// dropped a zero or assumed deck 0 would fail.
TEST(LectorCartas, writesTheTriplesItReads)
{
    const QStringList campos{"P", "1", "0", "J", "0", "1"};
    EXPECT_EQ(LectorCartas::aTexto(LectorCartas::leerLista(campos, 0)), campos);
}

} // namespace
