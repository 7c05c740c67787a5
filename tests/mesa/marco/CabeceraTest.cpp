// The header's short stake and the fee of a stake.
#include "MesaFixture.h"

namespace {

struct Caso {
    double apuesta;
    const char* texto;
};

TEST(Cabecera, theStakeInShortForm)
{
    const Caso casos[] = {{1234567, "1.23M"},      {1050000, "1.05M"},
                          {2500000000.0, "2.50B"}, {999999, "999999"},
                          {1000000, "1.00M"},      {999999999, "999.99M"},
                          {1000000000, "1.00B"},   {1009999999, "1.00B"},
                          {12.75, "12"},           {0, "0"}};
    for (const Caso& c : casos)
        EXPECT_EQ(LayoutJuegoGral::formatoApuesta(c.apuesta), c.texto) << c.apuesta;
}

TEST_F(MesaFixture, theFeeIsTheExactQuotientWithTheSmallPercentageOnlyAtAStakeOfOne)
{
    // rozamiento 10 for a stake of 1, rozamientoGrande 5 for any other.
    const Caso casos[] = {{1, "0.1"}, {2, "0.1"}, {10, "0.5"}, {3, "0.15"}, {1000, "50"}};
    for (const Caso& c : casos)
        EXPECT_EQ(LayoutJuegoGral::formatoRozamiento(c.apuesta), c.texto) << c.apuesta;
}

} // namespace
