// The rummy demos as ./scripts/run --demo buraco, burako and handandfoot play them
// (demo/params.json in the mode of the demo), headless and without the peer's pauses: the whole
// hand reaches the views.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/mesa/FichaBurako.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/TablaPuntaje.h"
#include "platform/TextField.h"
#include "rumy/handandfoot/HandAndFootBaza.h"

namespace {

class RumyDemo : public ClienteFixture {
protected:
    // Plays demo/NAME.peer in the mode its script names.
    bool ejecutar(const QString& nombre = QStringLiteral("buraco")) { return ejecutarDemo(nombre); }
    QString hoja(const QString& campo) const
    {
        auto* t = frame()->layoutParticular()->tablaPuntaje()->child<platform::TextField>(campo);
        return t ? t->text() : QString();
    }
};

} // namespace

TEST_F(RumyDemo, theHandPlaysToTheScoreSheetAndTheWinners)
{
    ASSERT_TRUE(ejecutar()) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return hoja("totalRonda1") == "15"; }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    EXPECT_EQ(hoja("totalRonda2"), "270");
    EXPECT_EQ(hoja("puntos2_7"), "70");
    // The results with a countdown clear the table for the next hand.
    EXPECT_TRUE(frame()->layoutParticular()->bazaPropia()->listaJuegosPropios.isEmpty());
    // The winners panel half a second and then the frame's delay after the news.
    fx.scheduler.advance(5000);
    EXPECT_TRUE(frame()->panelGanadores()->isVisible());
}

TEST_F(RumyDemo, theBurakoHandPlaysWithTilesToTheWinners)
{
    ASSERT_TRUE(ejecutar(QStringLiteral("burako"))) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return hoja("totalRonda1") == "15"; }));
    EXPECT_EQ(hoja("totalRonda2"), "270");
    BazaPropiaParticularJuego* baza = frame()->layoutParticular()->bazaPropia();
    EXPECT_NE(dynamic_cast<FichaBurako*>(baza->cartaMuerto(1)), nullptr);
    EXPECT_NE(dynamic_cast<FichaBurako*>(baza->cartaPozo()), nullptr);
    fx.scheduler.advance(5000);
    EXPECT_TRUE(frame()->panelGanadores()->isVisible());
}

TEST_F(RumyDemo, theHandAndFootHandTakesBothFeetAndCompressesBetosSide)
{
    ASSERT_TRUE(ejecutar(QStringLiteral("handandfoot"))) << peer->currentStep().toStdString();
    // The score sheet of the hand is filled in.
    ASSERT_TRUE(spin([&] { return !hoja("totalRonda1").isEmpty(); }));
    auto* baza = qobject_cast<HandAndFootBaza*>(frame()->layoutParticular()->bazaPropia());
    ASSERT_NE(baza, nullptr);
    // Beto's side overflowed both rows; the user's stayed plain.
    EXPECT_TRUE(baza->comprimirAjenos());
    EXPECT_FALSE(baza->comprimirPropios());
    fx.scheduler.advance(5000);
    EXPECT_TRUE(frame()->panelGanadores()->isVisible());
}
