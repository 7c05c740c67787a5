// The King demo as ./scripts/run --demo king plays it (demo/params.json in the mode its script
// names), headless and without the peer's pauses: the contract, the auction's offer on its marker,
// the trump, the tricks, the filled sheet with its countdown and the winners.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/MarcadorTrick.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/king/UI/KingLayout.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"

namespace {

class KingDemo : public ClienteFixture {
protected:
    KingLayout* area() const
    {
        return frame() ? qobject_cast<KingLayout*>(frame()->layoutParticular()) : nullptr;
    }
};

TEST_F(KingDemo, theHandPlaysToTheSheetAndTheWinners)
{
    EXPECT_TRUE(guionDemo("king").contains("\n# modalidad: king King\n"));
    ASSERT_TRUE(ejecutarDemo("king")) << peer->currentStep().toStdString();
    auto* hoja = area() ? qobject_cast<TablaPuntajeKing*>(area()->tablaPuntaje()) : nullptr;
    ASSERT_TRUE(hoja);
    // The scores show 2 s after their message.
    ASSERT_TRUE(spin([&] {
        fx.scheduler.advance(100);
        return hoja->total(4)->text() == "-75";
    }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    EXPECT_EQ(hoja->tipo(), 5);
    EXPECT_EQ(hoja->child<platform::TextField>(QStringLiteral("nombre2"))->text(), "Carla");
    EXPECT_EQ(hoja->celda(1, 2)->text(), "50");
    EXPECT_EQ(hoja->etiquetaFila(2)->text(), Idioma::getEtiqueta("laMuestra") + " 1");
    EXPECT_EQ(frame()->getMarcadorTrick(Usuario::jugador())->campoParcial()->text(), "25");
    fx.scheduler.advance(2000);
    EXPECT_TRUE(frame()->ganadoresPendientes());
}

} // namespace
