/*
 * Checks the arithmetic of a hand laid out in one row, where a gap is stored as an offset on the
 * card before it. Neighbours stand 40 apart and an offset adds 60 more. Between them the drop
 * tests show the order of a move: antesDeSoltar runs on the row with the card already taken out,
 * the card is inserted at the index from indiceDestino, and despuesDeSoltar and cerrarGrupoFinal
 * then settle the gaps. These functions write to the cards themselves, so a row's grouping lives
 * in its cards.
 */
#include "conga/vintage/UI/FilaVintage.h"

#include "../VintageFixture.h"
#include "UI/mesa/CartaJuego.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace FilaVintage;

class Fila : public VintageVistasTest {
protected:
    // n cards at the given x (40 apart from 105 when none given), gaps after the listed positions.
    Cartas mano(int n, const std::vector<int>& gapsTras = {})
    {
        Cartas r;
        for (int i = 0; i < n; ++i) {
            auto* c = new CartaJuego();
            dueno.emplace_back(c);
            c->setPos(105 + 40 * i, 12);
            r << c;
        }
        // Positions count from one: a 3 puts the gap on r[2]. The x values set above stay 40 apart
        // whatever the gaps.
        for (int g : gapsTras)
            r[g - 1]->setOffset(ESPACIO_CARTAS_MANO);
        return r;
    }
    static QList<double> offsets(const Cartas& c)
    {
        QList<double> r;
        for (const auto& x : c)
            r << x->offset();
        return r;
    }
    // Owns the cards for as long as the fixture lives, since the rows hold plain pointers.
    std::vector<std::unique_ptr<CartaJuego>> dueno;
};

TEST_F(Fila, sevenCardsWithTwoGapsStandInThreeGroups)
{
    const Cartas c = mano(7, {3, 6});
    EXPECT_EQ(cantOffsets(c), 2);
    // Each card and each counted gap takes 20 from 310, so 310 - 20 * (7 + 2) = 130.
    EXPECT_EQ(margen(7, 2), 130);
    EXPECT_EQ(posiciones(c), (QList<double>{105, 145, 185, 285, 325, 365, 465}));
}

TEST_F(Fila, theMarginCountsGapsAsCardsUpToFifteen)
{
    EXPECT_EQ(margen(0, 0), 310);
    EXPECT_EQ(margen(15, 0), 10);
    // 15 + 4 is held at 15, which leaves 310 - 300 = 10 as without gaps.
    EXPECT_EQ(margen(15, 4), 10);
    EXPECT_EQ(margen(12, 1), 50);
}

TEST_F(Fila, sortingMakesGroupsOfThreeAndTheLastGapDoesNotCount)
{
    Cartas c = mano(9, {1, 2});
    // The gaps after cards 1 and 2 must be cleared as well as the new ones set, or the first group
    // would stay split.
    agruparDeATres(c);
    EXPECT_EQ(offsets(c), (QList<double>{0, 0, 60, 0, 0, 60, 0, 0, 60}));
    EXPECT_EQ(cantOffsets(c), 2);
    const QList<double> xs = posiciones(c);
    EXPECT_EQ(xs[3] - xs[2], 100);
    EXPECT_EQ(xs[4] - xs[3], 40);
}

TEST_F(Fila, aDropFindsTheFirstCardRightOfIt)
{
    const Cartas c = mano(4);
    EXPECT_EQ(indiceDestino(c, 0), 0);
    // A card exactly at the drop's x does not count as right of it, so the index moves on to 1.
    EXPECT_EQ(indiceDestino(c, 105), 1);
    EXPECT_EQ(indiceDestino(c, 160), 2);
    EXPECT_EQ(indiceDestino(c, 900), 4);
}

TEST_F(Fila, aCardLeavingItsPlaceLeavesItsGapToTheCardBefore)
{
    // 1 2 3| 4 5: the 3 picked (at index 2) and dropped elsewhere.
    Cartas c = mano(5, {3});
    CartaJuego* d = c.takeAt(2);
    antesDeSoltar(c, d, 2, 4);
    EXPECT_EQ(c[1]->offset(), 60);
    // Put back at its own index, nothing moves; no index counts as another place.
    Cartas otra = mano(5, {3});
    CartaJuego* e = otra.takeAt(2);
    antesDeSoltar(otra, e, 2, 2);
    EXPECT_EQ(otra[1]->offset(), 0);
    antesDeSoltar(otra, e, 2, std::nullopt);
    EXPECT_EQ(otra[1]->offset(), 60);
    // The first card has none before it.
    Cartas primera = mano(3, {1});
    CartaJuego* f = primera.takeAt(0);
    antesDeSoltar(primera, f, 0, 2);
    EXPECT_EQ(offsets(primera), (QList<double>{0, 0}));
}

TEST_F(Fila, aCardDroppedCloseBehindAGapClosesThatGroup)
{
    // 1 2 3| 4 5, and a card let go just right of the 3, inserted after it.
    Cartas c = mano(5, {3});
    CartaJuego* d = mano(1)[0];
    d->setPos(c[2]->x() + 20, 12);
    c.insert(3, d);
    // The dropped card lies at 185 + 20 = 205 and takes over the 60 of the card before it, so it
    // ends the first group and the row keeps one gap.
    despuesDeSoltar(c, d, 0, 3);
    EXPECT_EQ(offsets(c), (QList<double>{0, 0, 0, 60, 0, 0}));
}

TEST_F(Fila, aDropFarRightOfTheLastCardMakesAGroupOnlyWithFewGaps)
{
    const std::vector<std::pair<std::vector<int>, bool>> casos{{{}, true}, {{2}, true}, {{1, 3}, false}};
    for (const auto& [gaps, agrupa] : casos) {
        Cartas c = mano(5, gaps);
        CartaJuego* ultima = c.last();
        CartaJuego* d = mano(1)[0];
        d->setPos(ultima->x() + 70, 12);
        // The last card is at 265 and the drop at 335, right of the whole row, so t is 5 and the
        // insertion appends.
        const int t = indiceDestino(c, d->x());
        c.insert(t, d);
        despuesDeSoltar(c, d, 0, t);
        cerrarGrupoFinal(c, ultima, d->x());
        EXPECT_EQ(ultima->offset() > 0, agrupa) << cantOffsets(c);
        EXPECT_EQ(d->offset(), 0);
    }
    // Only 60 to the right: it joins the last group.
    Cartas c = mano(3);
    CartaJuego* d = mano(1)[0];
    d->setPos(c.last()->x() + 60, 12);
    c.append(d);
    cerrarGrupoFinal(c, c[2], d->x());
    EXPECT_EQ(c[2]->offset(), 0);
}

TEST_F(Fila, aDiscardedCardHandsItsGapBack)
{
    Cartas c = mano(4, {2});
    cederOffset(c, c[1]);
    EXPECT_EQ(offsets(c), (QList<double>{60, 0, 0, 0}));
    Cartas primera = mano(2, {1});
    cederOffset(primera, primera[0]);
    EXPECT_EQ(primera[0]->offset(), 60) << "the first card has none before it";
}

} // namespace
