// The Gin Rummy and Chinchón demos as ./scripts/run --demo ginrummy and chinchon play them,
// headless and without the peer's pauses.
#include "ClienteFixture.h"
#include "UI/mesa/CartaEspanolaB.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/chinchon/UI/AvisoChinchon.h"
#include "conga/chinchon/UI/ChinchonLayout.h"
#include "platform/TextField.h"

namespace {

class DemosChinchonGin : public ClienteFixture {
protected:
    CongaLayout* area() const
    {
        return frame() ? dynamic_cast<CongaLayout*>(frame()->layoutParticular()) : nullptr;
    }
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : area()->congaBaza()->listaCartasMano)
            if (c && c->carta())
                r << c->palo() + c->valor();
        return r;
    }
    bool panelGanadores() const
    {
        PanelGanadorAbandono* p = frame()->panelGanadorAbandono();
        return p->parentView() && p->isVisible();
    }
};

} // namespace

TEST_F(DemosChinchonGin, theGinHandOffersTheUpcardAndEndsWithTheMeldsLaidDown)
{
    ASSERT_TRUE(ejecutarDemo("ginrummy")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return area() && mano().size() == 1; }));
    CongaBaza* b = area()->congaBaza();
    EXPECT_EQ(mano(), QStringList{"T10"});
    EXPECT_TRUE(dynamic_cast<CartaFrancesa*>(b->listaCartasMano.first().data()));
    // The answers closed the offer.
    EXPECT_FALSE(b->mazoConga()->botonRobar()->isVisible());
    EXPECT_FALSE(area()->datosConga()->isVisible());
    fx.scheduler.advance(2000);
    EXPECT_TRUE(panelGanadores());
}

TEST_F(DemosChinchonGin, theChinchonHandClosesWithItsNotice)
{
    ASSERT_TRUE(ejecutarDemo("chinchon")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return area() && mano().size() == 4; }));
    ASSERT_TRUE(dynamic_cast<ChinchonLayout*>(area()));
    EXPECT_TRUE(dynamic_cast<CartaEspanolaB*>(area()->congaBaza()->listaCartasMano.first().data()));
    EXPECT_TRUE(area()->findDescendant(QStringLiteral("avisoChinchon")));
    fx.scheduler.advance(3000);
    EXPECT_FALSE(area()->findDescendant(QStringLiteral("avisoChinchon")));
    EXPECT_TRUE(panelGanadores());
}

TEST_F(DemosChinchonGin, theCongaHandShowsPrivateMeldsLaysThemDownAndPlacesACard)
{
    ASSERT_TRUE(ejecutarDemo("conga")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return area() && area()->ventanaReenganche(); }));
    CongaBaza* b = area()->congaBaza();
    QStringList m = mano();
    m.sort();
    // The refused pair went back to the hand at Beto's cut; the run was laid down.
    EXPECT_EQ(m, (QStringList{"E7", "O11", "O4"}));
    fx.scheduler.advance(1500);
    int enMesa = 0;
    for (platform::View* v : b->childViews())
        if (auto* c = dynamic_cast<CartaJuego*>(v); c && c->isVisible() && c->width() < 40)
            ++enMesa;
    // Beto's run of five (his four and the user's five of cups), his three and the user's three.
    EXPECT_EQ(enMesa, 11);
}
