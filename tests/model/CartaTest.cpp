/*
 * Checks how cards compare and print: identity is value, suit and deck, the new mark is left out
 * of it, and the red test accepts a missing card.
 */
#include "model/Carta.h"

#include <gtest/gtest.h>

TEST(Carta, equalityNeedsValueSuitAndDeck)
{
    struct Caso {
        Carta a, b;
        bool iguales;
    };
    // The unequal rows differ in one part each: deck, then suit, then value. "1" against "11"
    // would catch a comparison by prefix.
    const Caso casos[] = {
        {Carta("10", "C", "0"), Carta("10", "C", "0"), true},
        {Carta("10", "C", "0"), Carta("10", "C", "1"), false},
        {Carta("10", "C"), Carta("10", "D"), false},
        {Carta("1", "P"), Carta("11", "P"), false},
        {Carta("5", "P"), Carta("5", "P", "0"), true}, // the deck defaults to "0"
        {Carta("-", "-"), Carta("-", "-"), true},      // family markers compare as text
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.a.equals(c.b), c.iguales) << c.a.toString().toStdString() << c.b.toString().toStdString();
        // The operator is checked on the same rows so that it cannot drift away from equals().
        EXPECT_EQ(c.a == c.b, c.iguales);
    }
}

TEST(Carta, newMarkIsNotPartOfIdentity)
{
    Carta marcada("7", "E");
    marcada.nueva = true;
    EXPECT_TRUE(marcada.equals(Carta("7", "E")));
    EXPECT_FALSE(Carta("7", "E").nueva);
}

TEST(Carta, redSuitsAndNoCard)
{
    // No card counts as not red, so a caller may ask without checking first.
    EXPECT_FALSE(Carta::esRoja(nullptr));
    EXPECT_TRUE(Carta::esRoja(Carta("3", Carta::CORAZON)));
    EXPECT_TRUE(Carta::esRoja(Carta("3", Carta::COPA)));
    EXPECT_TRUE(Carta::esRoja(Carta("3", Carta::DIAMANTE)));
    for (const char* negro :
         {Carta::PICA, Carta::TREBOL, Carta::ORO, Carta::ESPADA, Carta::BASTO, Carta::COMODIN})
        EXPECT_FALSE(Carta::esRoja(Carta("3", negro))) << negro;
}

TEST(Carta, diagnosticTextAndSuitLetters)
{
    EXPECT_EQ(Carta("5", "P").toString(), "[5|P|0]");
    EXPECT_EQ(Carta("12", "O", "1").toString(), "[12|O|1]");
    // The first letter is wrapped in QString because two const char pointers cannot be added; from
    // there each + appends text.
    const QString letras = QString(Carta::PICA) + Carta::CORAZON + Carta::TREBOL + Carta::DIAMANTE +
                           Carta::ORO + Carta::COPA + Carta::ESPADA + Carta::BASTO + Carta::COMODIN;
    EXPECT_EQ(letras, "PCTDOCEBJ");
}
