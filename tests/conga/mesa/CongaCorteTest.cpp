// The Conga cut: the cut request in both text forms, the user's cut card onto the cut pile and
// another player's, on a real table over a fake link.
#include "../MesaConga.h"

namespace {

class CongaCorte : public MesaCongaReal<> {
protected:
    void SetUp() override
    {
        MesaCongaReal::SetUp();
        sentados(2);
        reparto(QStringLiteral("O1 O2 O3 E7 C12"));
        llega("1008", {"TC", "C"});
        advance(400);
        link->clearSent();
    }
    platform::View* spot() const { return mazo()->pozoCortar(); }
};

} // namespace

TEST_F(CongaCorte, aCutClickSendsTheCutTextOfTheLockedCard)
{
    const struct {
        const char* caso;
        bool conJuego;
        const char* enviado;
    } casos[] = {
        // Every card followed by a bar.
        {"no melds", false, "1010|C|E|7|0|O|1|0|O|2|0|O|3|0|C|12|0|"},
        // The meld's cards between the cut card and the loose ones; no bar at the end.
        {"a meld", true, "1010|C|E|7|0|O|1|0|O|2|0|O|3|0|C|12|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        if (c.conJuego)
            privado(1, true, "O1 O2 O3");
        carta("E7")->lock();
        ASSERT_TRUE(spot()->isVisible());
        testkit::click(spot());
        EXPECT_EQ(link->sent(), QStringList{c.enviado});
        // With melds the card waits in the hand; without, it stays picked.
        EXPECT_EQ(baza()->getCartaDRAG() != nullptr, !c.conJuego);
    }
}

TEST_F(CongaCorte, aCutClickWithTwoLockedCardsOrNoneSendsNothing)
{
    testkit::click(spot());
    carta("E7")->lock();
    carta("C12")->lock();
    testkit::click(spot());
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_EQ(frame()->globoDialogoError()->texto()->text(), Idioma::getError("masCartaSeleccionada"));
}

TEST_F(CongaCorte, theUsersCutLaysTheNamedCardFaceDownOnTheCutPile)
{
    privado(1, true, "O1 O2 O3");
    carta("E7")->lock();
    testkit::click(spot());
    // Another card picked meanwhile does not become the cut card.
    testkit::press(carta("C12"));
    ASSERT_EQ(texto(baza()->getCartaDRAG()), "C12");
    llega("1011", {YO, "C"});
    ASSERT_FALSE(mazo()->listaCartasPozo().isEmpty());
    QPointer<CartaJuego> corte = mazo()->listaCartasPozo().last();
    EXPECT_EQ(texto(corte), "E7");
    advance(1600);
    EXPECT_FALSE(corte->carta());
    const QPointF sitio = mazo()->pos() + spot()->pos() + QPointF(-20, -5);
    EXPECT_EQ(corte->pos(), sitio);
    EXPECT_NEAR(corte->width(), mazo()->carta()->width(), 0.01);
    EXPECT_GT(corte->width(), 30);
    // The melds dissolve into the hand, which takes no presses now.
    EXPECT_TRUE(juegos(1).isEmpty());
    EXPECT_EQ(mano().split(u' ').size(), 4);
    EXPECT_FALSE(baza()->mesaAuxiliar()->isVisible());
    testkit::press(carta("O1"));
    EXPECT_FALSE(baza()->getCartaDRAG());
    // Cleared with the pile.
    llega("1007", {"O", "5", "0"});
    EXPECT_FALSE(corte);
}

TEST_F(CongaCorte, anotherPlayersCutLiftsOnlyTheInvalidMelds)
{
    privado(1, true, "O1 O2 O3");
    privado(2, false, "E7 C12");
    llega("1011", {"201", "C"});
    ASSERT_EQ(juegos(1).size(), 1);
    EXPECT_EQ(juegos(1).first()->numero(), 1);
    EXPECT_EQ(mano(), "E7 C12");
    ASSERT_TRUE(baza()->cartaCortarAux());
    EXPECT_EQ(mazo()->listaCartasPozo().last(), baza()->cartaCortarAux());
    EXPECT_FALSE(baza()->cartaCortarAux()->carta());
    advance(1600);
    EXPECT_EQ(baza()->cartaCortarAux()->pos(), mazo()->pos() + spot()->pos() + QPointF(-20, 0));
    // A cut of a player without a seat shows nothing.
    llega("1011", {"777", "C"});
    EXPECT_EQ(mazo()->listaCartasPozo().size(), 1);
}

TEST_F(CongaCorte, aDropOnTheShownCutSpotIsACutEvenBeforeTheServerAllowsIt)
{
    llega("1011", {YO, "TC", "E", "7", "0"});
    advance(1000);
    llega("1008", {"CM"});
    ASSERT_TRUE(spot()->isVisible());
    link->clearSent();
    // Shown but not enabled: a click on it is no cut.
    carta("C12")->lock();
    testkit::click(spot());
    EXPECT_TRUE(link->sent().isEmpty());
    carta("C12")->unlock();
    CartaJuego* c = carta("C12");
    testkit::press(c);
    ASSERT_EQ(baza()->getCartaDRAG(), c);
    c->setPos(mazo()->pos() + spot()->pos() + QPointF(spot()->width() / 2, 0));
    ASSERT_FALSE(c->hitTestObject(mazo()->pozo()));
    baza()->mouseUp(testkit::centreOf(c));
    EXPECT_EQ(link->sent(), QStringList{"1010|C|C|12|0|O|1|0|O|2|0|O|3|0|"});
}
