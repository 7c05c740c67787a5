// The vintage and Indian Rummy demos as ./scripts/run --demo congavintage and indianrummy play
// them, headless: what each must show reaches the views.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/indianrummy/UI/IndianRummyBaza.h"
#include "conga/vintage/UI/CongaVintageBaza.h"
#include "platform/TextField.h"

namespace {

// The demo played up to the comment line that begins with `hasta`, when one is given.
class DemosConga3 : public ClienteFixture {
protected:
    // With an empty hasta the demo runs to its end; otherwise it stops at that comment, which lets
    // a test look at a state that later steps would replace.
    bool ejecutar(const QString& nombre, const QString& hasta = {})
    {
        return ejecutarDemo(nombre, {}, hasta);
    }
    CongaVintageBaza* vintage() const
    {
        // The hand is looked up again on each call and is null before the table exists or when it
        // belongs to another game, so spin() can poll this until the right view appears.
        return frame() ? dynamic_cast<CongaVintageBaza*>(frame()->layoutParticular()->bazaPropia()) : nullptr;
    }
    IndianRummyBaza* indian() const
    {
        return frame() ? dynamic_cast<IndianRummyBaza*>(frame()->layoutParticular()->bazaPropia()) : nullptr;
    }
    CongaLayout* area() const
    {
        return frame() ? dynamic_cast<CongaLayout*>(frame()->layoutParticular()) : nullptr;
    }
};

} // namespace

TEST_F(DemosConga3, theVintageDemoOpensTheCutWindowWithItsVerdict)
{
    ASSERT_TRUE(ejecutar("congavintage", "The server cuts")) << peer->currentStep().toStdString();
    // The script reaching its step does not mean that the views are ready, so the window is
    // awaited before its pointer is taken.
    ASSERT_TRUE(spin([&] { return vintage() && vintage()->ventanaBajarJuegos(); }));
    VentanaBajarJuegos* v = vintage()->ventanaBajarJuegos();
    // CORTAR tells the cut window from the lay-down one, which is the same class with the flag
    // false.
    EXPECT_TRUE(v->CORTAR);
    EXPECT_EQ(v->juego1().size(), 3);
    EXPECT_EQ(v->juego2().size(), 3);
    EXPECT_EQ(v->cartaCortar()->carta()->toString(), "[7|E|0]");
    EXPECT_TRUE(v->child("tic2")->isVisible()) << "the last verdict";
    EXPECT_TRUE(v->btnBajar()->isVisible());
    EXPECT_TRUE(vintage()->botonCortar()->enabled());
}

TEST_F(DemosConga3, theVintageDemoEndsWithTheLayDownWindowAndTheWinner)
{
    ASSERT_TRUE(ejecutar("congavintage")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return vintage() && vintage()->ventanaBajarJuegos(); }));
    // The script has passed the cut by now, so the open window must be the one for laying down.
    EXPECT_FALSE(vintage()->ventanaBajarJuegos()->CORTAR);
    // The client asked for the proposal with its hand.
    EXPECT_TRUE(llegoTexto("1050|B|1|0|B|2|0|B|3|0|O|10|0|C|10|0|E|10|0|E|5|0|"));
    // The winner panel is checked after three seconds of scheduler time, not real waiting.
    fx.scheduler.advance(3000);
    EXPECT_TRUE(frame()->panelGanadorAbandono()->isVisible());
}

TEST_F(DemosConga3, theIndianDemoShowsTheScoresWithTheirCountdown)
{
    // Stopping ahead of the next deal matters: a new hand removes the scores and brings the leave
    // buttons back.
    ASSERT_TRUE(ejecutar("indianrummy", "The next deal")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return indian() && indian()->muestra()->isVisible(); }));
    EXPECT_FALSE(indian()->controlesMostrados()) << "the scores hid the leave buttons";
    // The scores window opens only after a delay, while the countdown is already running. A notice
    // of 10000 ms, for instance, starts at 8 and reads 5 after these three seconds.
    fx.scheduler.advance(3000);
    ASSERT_NE(area()->ventanaPuntos(), nullptr);
    EXPECT_EQ(area()->timerMano()->displayReloj()->text(), "5");
}

TEST_F(DemosConga3, theIndianDemoDealsTheNextHand)
{
    ASSERT_TRUE(ejecutar("indianrummy")) << peer->currentStep().toStdString();
    // The full hand of ten shows that the deal has arrived; the indicator and the controls are
    // examined only after it.
    ASSERT_TRUE(spin([&] { return indian() && indian()->listaCartasMano.size() == 10; }));
    auto* m = static_cast<CartaJuego*>(indian()->muestra());
    // A card sprite can exist without a card, so this is asserted before the card is read.
    ASSERT_NE(m->carta(), nullptr);
    EXPECT_EQ(m->carta()->toString(), "[5|C|0]");
    EXPECT_TRUE(indian()->controlesMostrados());
}
