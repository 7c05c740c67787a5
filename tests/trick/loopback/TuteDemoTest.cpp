// The Tute demo as ./scripts/run --demo tute plays it (demo/params.json in the mode the script
// names), headless and without the peer's pauses: the hand reaches the views.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "config/Despliegue.h"
#include "platform/TextField.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"

namespace {

class TuteDemo : public ClienteFixture {
protected:
    TablaPuntosCabrero* hoja() const
    {
        return qobject_cast<TablaPuntosCabrero*>(frame()->layoutParticular()->tablaPuntaje());
    }
};

} // namespace

TEST_F(TuteDemo, theHandPlaysToTheSheetTheAnnouncementAndTheRematchPanel)
{
    ASSERT_TRUE(ejecutarDemo(QStringLiteral("tute"))) << peer->currentStep().toStdString();
    // The winners come 2 s after their message: the clock moves while the messages arrive.
    ASSERT_TRUE(spin([&] {
        fx.scheduler.advance(100);
        return frame()->panelGanadorAbandono() && frame()->panelGanadorAbandono()->isVisible();
    }));
    EXPECT_EQ(frame()->panelGanadorAbandono()->currentState(), "revancha");
    ASSERT_NE(qobject_cast<LayoutParticularTute*>(frame()->layoutParticular()), nullptr);
    ASSERT_NE(hoja(), nullptr);
    EXPECT_TRUE(frame()->chatMesa()->panel()->text().contains("Beto Ruiz» "));
    EXPECT_TRUE(frame()->chatMesa()->panel()->text().contains(Idioma::getPalo("O")));
}
