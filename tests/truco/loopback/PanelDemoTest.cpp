// The truco_uy and truco_pa demos as ./scripts/run plays them (demo/params.json in the demo's
// mode), headless and without the peer's pauses: the hand reaches the boards, and the windows
// that waited for the user went without an answer, as the server's turn end decides.
#include "ClienteFixture.h"
#include "UI/botones/BotonComun.h"
#include "platform/TextField.h"
#include "truco/UI/ColumnaPuntos.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/IndicadorPuntos.h"
#include "truco/UI/LayoutTrucoPA.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"

namespace {

class PanelDemo : public ClienteFixture {
protected:
    LayoutParticularTruco* area() const
    {
        return frame() ? qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular()) : nullptr;
    }
    static QString trazos(const ColumnaPuntos* c)
    {
        QString s;
        for (int i = 1; i <= ColumnaPuntos::TOTAL_CUADROS; ++i)
            s += QString::number(c->cuadro(i)->valorActual());
        while (s.endsWith('0'))
            s.chop(1);
        return s;
    }
};

} // namespace

TEST_F(PanelDemo, trucoUyShowsTheDogsThenPlaysTheHandToTheTally)
{
    ASSERT_TRUE(ejecutarDemo(QStringLiteral("truco_uy"))) << peer->currentStep().toStdString();
    ASSERT_NE(area(), nullptr);
    ASSERT_TRUE(spin([&] { return area()->tablaPuntosTruco()->equipo1()->entradas().size() == 2; }));
    fx.scheduler.advance(3000);
    EXPECT_EQ(trazos(area()->tablaPuntosTruco()->equipo1()), "52");
    EXPECT_EQ(trazos(area()->tablaPuntosTruco()->equipo2()), "1");
    // The dogs window went with the user's turn, unanswered; the dogs button is shown in this mode.
    EXPECT_EQ(area()->ventanaPerros(), nullptr);
    EXPECT_FALSE(peer->codes().contains("1036"));
    EXPECT_TRUE(area()->trucoBaza()->controles()->botonEcharPerros()->isVisible());
}

TEST_F(PanelDemo, trucoPaCountsTheScoreAndClosesTheUnansweredPrompt)
{
    ASSERT_TRUE(ejecutarDemo(QStringLiteral("truco_pa"))) << peer->currentStep().toStdString();
    auto* pa = qobject_cast<LayoutTrucoPA*>(area());
    ASSERT_NE(pa, nullptr);
    ASSERT_TRUE(spin([&] { return pa->tablaPuntosSimple()->valorAlcanzar1() == 12; }));
    fx.scheduler.advance(2000);
    EXPECT_EQ(pa->tablaPuntosSimple()->puntosEquipo1()->text(), "12");
    EXPECT_EQ(pa->tablaPuntosSimple()->puntosEquipo2()->text(), "7");
    EXPECT_FALSE(pa->trucoBaza()->controles()->getPromptActivo());
    EXPECT_FALSE(peer->codes().contains("1027"));
}
