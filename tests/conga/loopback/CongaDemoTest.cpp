// The Conga demo as ./scripts/run --demo conga plays it, headless and without the peer's pauses.
#include "ClienteFixture.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "platform/TextField.h"

namespace {

class CongaDemo : public ClienteFixture {
protected:
    CongaLayout* area() const
    {
        return frame() ? dynamic_cast<CongaLayout*>(frame()->layoutParticular()) : nullptr;
    }
    // The table area once the re-entry question is open; none if it never opens.
    CongaLayout* conReenganche() const
    {
        return spin([&] { return area() && area()->ventanaReenganche(); }) ? area() : nullptr;
    }
};

} // namespace

TEST_F(CongaDemo, theHandPlaysFromTheDealToTheWinners)
{
    ASSERT_TRUE(ejecutarDemo("conga")) << peer->currentStep().toStdString();
    CongaLayout* a = conReenganche();
    ASSERT_TRUE(a);
    CongaBaza* b = a->congaBaza();
    // The deal, the draws and the discards left seven cards; three went into a meld, one onto
    // Beto's.
    EXPECT_EQ(b->listaCartasMano.size(), 3);
    EXPECT_EQ(a->datosConga()->campoReenganches()->text(), "2");
    EXPECT_TRUE(a->datosConga()->comodin()->isVisible());
    // The turn-over kept the user's last discard on the pile, and Beto's cut card went on it.
    fx.scheduler.advance(1500);
    const QList<QPointer<CartaJuego>>& pozo = b->mazoConga()->listaCartasPozo();
    ASSERT_EQ(pozo.size(), 2);
    EXPECT_EQ(pozo[0]->valor() + pozo[0]->palo(), "10B");
    EXPECT_EQ(pozo[1]->name(), CongaBaza::NOMBRE_CARTA_CORTE);
    EXPECT_EQ(b->mazoConga()->cantMazo()->text(), "3");
    // The winners two seconds after the news.
    fx.scheduler.advance(500);
    PanelGanadorAbandono* p = frame()->panelGanadorAbandono();
    EXPECT_TRUE(p->parentView() && p->isVisible());
    EXPECT_EQ(p->currentState(), "revancha");
}

TEST_F(CongaDemo, theReentryAnswerReachesTheServer)
{
    ASSERT_TRUE(ejecutarDemo("conga")) << peer->currentStep().toStdString();
    CongaLayout* a = conReenganche();
    ASSERT_TRUE(a);
    Ventana* v = a->ventanaReenganche();
    v->botonAceptar()->dispatchEvent(
        platform::ViewEvent(platform::ViewEvents::CLICK, v->botonAceptar(), false));
    EXPECT_TRUE(llegoTexto("1025|1"));
    EXPECT_FALSE(a->ventanaReenganche());
}
