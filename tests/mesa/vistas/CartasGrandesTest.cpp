/*
 * Checks a seat's three big cards as they are dealt, taken away, given known faces, shown to the
 * table as copies and restored. The seat keeps both the visibility of each card and a count, and
 * the two can differ. Face-down cards leave by lowering the count, known ones by matching suit and
 * value. chicasQuitadas counts how often the seat asks for its small cards to be removed, and
 * advance() steps through the fades and delays.
 */
#include "MesaVistasFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "ViewHelpers.h"
#include "platform/Tween.h"

#include <QPointer>

namespace {
// Makes the inherited mostrarCara callable from a test.
class CartasExpuestas : public CartasGrandesPuesto {
public:
    using CartasGrandesPuesto::mostrarCara;
};

const Carta CINCO_P(QStringLiteral("5"), QStringLiteral("P"));
const Carta DOCE_C(QStringLiteral("12"), QStringLiteral("C"));
const Carta AS_D(QStringLiteral("1"), QStringLiteral("D"));
} // namespace

class CartasGrandes : public MesaVistasTest {
protected:
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        cartas = enPantalla(new CartasGrandesPuesto(), platform::Layer::Cards);
        cartas->setPos(300, 300);
        // Set before any deal, so that no request to remove the small cards is missed.
        cartas->setQuitarCartasChicas([this] { ++chicasQuitadas; });
    }
    // isVisible() also needs visible ancestors, which holds because the seat is on the stage. It
    // says nothing about alpha, so a card that has not faded in yet counts as visible.
    QList<bool> visibles() const
    {
        QList<bool> v;
        for (int i = 1; i <= 3; ++i)
            v << cartas->cartaGrande(i)->isVisible();
        return v;
    }
    double ancho(int i) const
    {
        platform::View* c = cartas->cartaGrande(i);
        // Scale times the width of the artwork gives the drawn width, which can be compared with
        // ANCHO_CARTA.
        return c->scaleX() * platform::CardArt::cardSize().width();
    }

    CartasGrandesPuesto* cartas = nullptr;
    int chicasQuitadas = 0;
};

TEST_F(CartasGrandes, aNewSeatHasItsBigCardsHiddenAndClipped)
{
    EXPECT_EQ(visibles(), (QList<bool>{false, false, false}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(cartas->cartaGrande(i)->hasMask());
        EXPECT_EQ(cartas->cartaGrande(i)->name(), QStringLiteral("cartaGrande%1").arg(i));
    }
    EXPECT_EQ(cartas->cantCartasGrandes(), 0);
    // Cards are numbered from 1 to 3, and a number outside that range gives null.
    EXPECT_EQ(cartas->cartaGrande(0), nullptr);
    EXPECT_EQ(cartas->cartaGrande(4), nullptr);
}

TEST_F(CartasGrandes, aDealTakesTheSmallCardsOnceAndFadesTheThreeInOneAfterAnother)
{
    cartas->repartirCartasGrandes();
    EXPECT_EQ(chicasQuitadas, 1);
    EXPECT_EQ(visibles(), (QList<bool>{true, true, true}));
    EXPECT_EQ(cartas->cantCartasGrandes(), 3);
    for (int i = 1; i <= 3; ++i) {
        // The cards are already visible but fully transparent, and they ignore the mouse until
        // they have faded in.
        EXPECT_EQ(cartas->cartaGrande(i)->alpha(), 0.0);
        EXPECT_FALSE(cartas->cartaGrande(i)->mouseEnabled());
    }
    // The cards are fully in at 1000, 1500 and 2000 ms. Each is still at 0 when the one before it
    // is done, so the fades do not overlap.
    advance(1000);
    EXPECT_EQ(cartas->cartaGrande(1)->alpha(), 1.0);
    EXPECT_EQ(cartas->cartaGrande(2)->alpha(), 0.0);
    advance(500);
    EXPECT_EQ(cartas->cartaGrande(2)->alpha(), 1.0);
    EXPECT_EQ(cartas->cartaGrande(3)->alpha(), 0.0);
    advance(500);
    EXPECT_EQ(cartas->cartaGrande(3)->alpha(), 1.0);
    cartas->repartirCartasGrandes();
    // The small cards went with the first deal, so dealing again does not ask for them a second
    // time.
    EXPECT_EQ(chicasQuitadas, 1);
}

TEST_F(CartasGrandes, takingCardsAwayFromAFaceDownHandLowersTheCountButNeverBelowZero)
{
    cartas->repartirCartasGrandes();
    advance(2000);
    struct Paso {
        int cantidad;
        QList<bool> visibles;
    };
    // The last step repeats 0 to show that taking from an empty hand changes nothing.
    for (const Paso& p : {Paso{2, {true, true, false}}, Paso{1, {true, false, false}},
                          Paso{0, {false, false, false}}, Paso{0, {false, false, false}}}) {
        cartas->sacarCartaGrande();
        EXPECT_EQ(cartas->cantCartasGrandes(), p.cantidad);
        EXPECT_EQ(visibles(), p.visibles);
    }
    // A known card taken from a face-down hand only lowers the count.
    cartas->setCantCartasGrandes(3);
    cartas->sacarCartaGrande(CINCO_P);
    EXPECT_EQ(cartas->cantCartasGrandes(), 2);
    struct Cuenta {
        int n;
        QList<bool> visibles;
    };
    // A count outside 0 to 3 shows no card: 5 is not cut down to 3, and after -4 the count still
    // reads as 0 or more.
    for (const Cuenta& c : {Cuenta{5, {false, false, false}}, Cuenta{-4, {false, false, false}},
                            Cuenta{1, {true, false, false}}, Cuenta{3, {true, true, true}}}) {
        cartas->cantCartasGrandes(c.n);
        EXPECT_EQ(visibles(), c.visibles);
        EXPECT_GE(cartas->cantCartasGrandes(), 0);
    }
}

TEST_F(CartasGrandes, knownCardsReplaceTheBigCardsFaceDownAndTurnUpUnderThePointer)
{
    // The guarded pointer turns null when the view is deleted, which shows that the card is
    // replaced and not reused.
    QPointer<platform::View> viejo1 = cartas->cartaGrande(1);
    const int indice = cartas->childIndex(viejo1);
    cartas->asignarValoresCartas({CINCO_P, std::nullopt, DOCE_C});
    EXPECT_EQ(chicasQuitadas, 1) << "the known cards are the seat's hand now";
    EXPECT_TRUE(viejo1.isNull());
    platform::View* c1 = cartas->cartaGrande(1);
    // The replacement takes over the old child index and name, so drawing order and lookups by
    // name still hold.
    EXPECT_EQ(cartas->childIndex(c1), indice);
    EXPECT_EQ(c1->name(), "cartaGrande1");
    // The second place had no known card, so it stays hidden and has no value to return.
    EXPECT_EQ(visibles(), (QList<bool>{true, false, true}));
    EXPECT_DOUBLE_EQ(ancho(1), CartasGrandesPuesto::ANCHO_CARTA);
    EXPECT_DOUBLE_EQ(c1->scaleY() * platform::CardArt::cardSize().height(), CartasGrandesPuesto::ALTO_CARTA);
    EXPECT_TRUE(c1->hasMask());
    EXPECT_TRUE(c1->child(QStringLiteral("reverso"))->isVisibleTo(c1));
    EXPECT_EQ(cartas->cartaDe(1), CINCO_P);
    EXPECT_FALSE(cartas->cartaDe(2).has_value());
    advance(2000);
    EXPECT_EQ(c1->alpha(), 1.0);

    testkit::hover(c1);
    EXPECT_FALSE(c1->child(QStringLiteral("reverso"))->isVisibleTo(c1));
    advance(500);
    // Pointing at card 1 enlarges card 3 as well: the hand grows together.
    for (int i : {1, 3}) {
        EXPECT_NEAR(cartas->cartaGrande(i)->scaleX(), CartasGrandesPuesto::ESCALA_ENCIMA, 1e-9);
    }
    testkit::unhover(c1);
    EXPECT_TRUE(c1->child(QStringLiteral("reverso"))->isVisibleTo(c1));
    advance(500);
    EXPECT_NEAR(c1->scaleY(), CartasGrandesPuesto::ESCALA_FUERA, 1e-9);

    // Taken away by suit and value: exactly that card goes, the count stays.
    cartas->setCantCartasGrandes(3);
    // The card was assigned without a third argument, and the one given here does not prevent the
    // match.
    cartas->sacarCartaGrande(Carta(QStringLiteral("12"), QStringLiteral("C"), QStringLiteral("1")));
    // Card 2 shows although it has no known value, because setting the count to 3 showed all
    // three.
    EXPECT_EQ(visibles(), (QList<bool>{true, true, false}));
    EXPECT_EQ(cartas->cantCartasGrandes(), 3);
    // The same value of another suit is no match.
    cartas->sacarCartaGrande(Carta(QStringLiteral("5"), QStringLiteral("C")));
    // With no match, the call falls back to lowering the count, from 3 to 2.
    EXPECT_EQ(cartas->cantCartasGrandes(), 2);
}

TEST_F(CartasGrandes, aListOfAnyOtherLengthLeavesTheThreeHidden)
{
    cartas->repartirCartasGrandes();
    // Two, none and four cards. The first list meets a dealt hand, so the cards already showing
    // must be hidden too.
    for (const auto& lista : {QList<std::optional<Carta>>{CINCO_P, DOCE_C}, QList<std::optional<Carta>>{},
                              QList<std::optional<Carta>>{CINCO_P, DOCE_C, AS_D, CINCO_P}}) {
        cartas->asignarValoresCartas(lista);
        // Long enough for a whole deal to fade in, so a card that came back late would be seen.
        advance(2000);
        EXPECT_EQ(visibles(), (QList<bool>{false, false, false}));
    }
}

TEST_F(CartasGrandes, declaredCardsShowAsCopiesForFourThreeAndThreeSecondsGrowingHalfAgain)
{
    cartas->repartirCartasGrandes();
    advance(2000);
    cartas->mostrarCartasGrandes(CINCO_P, DOCE_C, AS_D);
    EXPECT_EQ(visibles(), (QList<bool>{false, false, false}));
    const QList<platform::View*> copias = cartas->copias();
    ASSERT_EQ(copias.size(), 3);
    for (platform::View* c : copias) {
        EXPECT_TRUE(c->hasMask());
    }
    // The copies lie over the big cards, which a played card may show again meanwhile.
    EXPECT_GT(cartas->childIndex(copias[0]), cartas->childIndex(cartas->cartaGrande(3)));
    // The third copy lies lower than its big card by a fixed amount; the growth checked below is
    // measured from the copy's own starting scale.
    EXPECT_DOUBLE_EQ(copias[2]->y(), cartas->cartaGrande(3)->y() + CartasGrandesPuesto::BAJADA_TERCERA);
    const double antes = copias[0]->scaleX();
    advance(500);
    EXPECT_NEAR(copias[0]->scaleX(), antes * 1.5, 1e-9);
    // This reaches 3000 ms, when two copies are gone. The last one stays until 4000 ms.
    advance(2500);
    EXPECT_EQ(cartas->copias().size(), 1);
    advance(1000);
    EXPECT_TRUE(cartas->copias().isEmpty());
    EXPECT_EQ(visibles(), (QList<bool>{false, false, false}));
}

TEST_F(CartasGrandes, withTheRestoreFlagTheBigCardsComeBackAfterThreeSeconds)
{
    cartas->asignarValoresCartas({CINCO_P, DOCE_C, AS_D});
    advance(2000);
    cartas->mostrarCartasGrandes(std::nullopt, std::nullopt, std::nullopt, true);
    // With no cards given there is nothing to copy, yet the big cards are hidden and the restore
    // is still scheduled.
    EXPECT_TRUE(cartas->copias().isEmpty());
    // While the cards are away they do not listen for the pointer.
    EXPECT_FALSE(cartas->cartaGrande(1)->hasEventListener(platform::ViewEvents::ROLL_OVER));
    advance(2999);
    EXPECT_EQ(visibles(), (QList<bool>{false, false, false}));
    // The restore falls exactly on 3000 ms and brings the count back to three along with the
    // cards.
    advance(1);
    EXPECT_EQ(visibles(), (QList<bool>{true, true, true}));
    EXPECT_EQ(cartas->cantCartasGrandes(), 3);
}

TEST_F(CartasGrandes, aSeatGoneWhileCopiesAndARestoreWaitLeavesNothingBehind)
{
    cartas->mostrarCartasGrandes(CINCO_P, DOCE_C, std::nullopt, true);
    // Deleted while copies are showing and a restore waits. The five seconds below pass both
    // delays, so a callback still tied to the seat would run on a deleted object; getting through
    // them is the whole check.
    delete cartas;
    cartas = nullptr;
    advance(5000);
}

TEST_F(CartasGrandes, aFaceTheDeckLacksShowsTheBack)
{
    CartasExpuestas e;
    // A new card draws its back, so dorso serves as the reference image.
    CartaJuego dorso, rara, cinco;
    e.mostrarCara(&rara, Carta(QStringLiteral("99"), QStringLiteral("X")));
    e.mostrarCara(&cinco, CINCO_P);
    const QImage imagenDorso = testkit::render(&dorso);
    EXPECT_EQ(testkit::render(&rara), imagenDorso);
    // Without this check the equality above would also hold for a card that never draws a face.
    EXPECT_NE(testkit::render(&cinco), imagenDorso);
}
