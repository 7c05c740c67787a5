// The Cabrero table: each player's marks, the losers window with its countdown, the knock-out.
#include "../MesaTrick.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"
#include "trickgame/cabrero/CabreroDealer.h"
#include "trickgame/cabrero/CabreroFactory.h"
#include "trickgame/cabrero/UI/CabreroBaza.h"
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"

// The table with Cabrero's own factory and dealer. In this game the losers window stands where
// others have a score sheet, so hoja() is cast to it.
class CabreroMesa : public MesaTrickReal<CabreroFactory, CabreroDealer> {
protected:
    CabreroMesa() : MesaTrickReal("cabrero") {}
    VentanaListaPerdedores* ventana() const { return qobject_cast<VentanaListaPerdedores*>(hoja()); }
    // Reads a player's marker as total over partial, such as "12/3", or "-" when there is no
    // marker or it is not visible within the frame.
    QString marca(const char* id) const
    {
        MarcadorTrick* m = frame()->getMarcadorTrick(JugadoresOnline::getById(QLatin1String(id)));
        if (!m || !m->isVisibleTo(frame()))
            return QStringLiteral("-");
        return m->campoTotal()->text() + "/" + m->campoParcial()->text();
    }
    // The panel may not exist yet, which counts as not visible.
    bool panelVisible() const
    {
        PanelGanadorAbandono* p = frame()->panelGanadorAbandono();
        return p && p->isVisible();
    }
};

TEST_F(CabreroMesa, TheFactoryMakesTheCabreroViews)
{
    sentados(3);
    EXPECT_NE(qobject_cast<CabreroBaza*>(baza()), nullptr);
    ASSERT_NE(ventana(), nullptr);
    EXPECT_FALSE(area()->child("botonVerPuntos")->isVisible());
    EXPECT_DOUBLE_EQ(baza()->getMesaX(3), 502);
    EXPECT_DOUBLE_EQ(baza()->getMesaY(4), -208);
}

TEST_F(CabreroMesa, TheMarksShowTotalOverPartial)
{
    sentados(3);
    // Groups of three: id, partial, total. 201 has 3 and 12, so "12/3"; 202 has a total of -1, so
    // its partial 4 takes the upper place. The unknown 999 and the last id, which comes without
    // its numbers, must not disturb the groups before them.
    llega("1012|201|3|12|202|4|-1|999|1|1|100");
    EXPECT_EQ(marca("201"), "12/3");
    EXPECT_EQ(marca("202").left(2), "4/") << "a negative total puts the partial on top";
}

TEST_F(CabreroMesa, TheHandsPointsShowTheWindowWithItsCountdown)
{
    sentados(3);
    llega("1034|8000|201|15|202|4");
    EXPECT_EQ(marca("201").left(3), "15/");
    EXPECT_EQ(marca("202").left(2), "4/");
    ASSERT_TRUE(ventana()->isVisible());
    // The 8000 of the message is in milliseconds and the clock shows seconds, hence 8.
    EXPECT_EQ(ventana()->SiguienteMano()->displayReloj()->text(), "8");
    llega("1004|201|0");
    EXPECT_FALSE(ventana()->isVisible()) << "hidden at each new dealer";

    // The closing RECO marks scores sent again: the marks still change, here from 15 to 20, but
    // the window stays shut.
    llega("1034|8000|201|20|RECO");
    EXPECT_EQ(marca("201").left(3), "20/");
    EXPECT_FALSE(ventana()->isVisible()) << "scores sent again keep the window closed";
}

TEST_F(CabreroMesa, TheLosersListShowsFiveNamesAndEmptiesTheRest)
{
    sentados(4);
    JugadoresOnline::getById("203")->setNickname("<b>Lola</b>");
    JugadoresOnline::getById("204")->setNickname("Quinto");
    llega("1061|201|202|203|100|204|205");
    EXPECT_EQ(ventana()->linea(1)->text(), "Beto Ruiz");
    EXPECT_EQ(ventana()->linea(3)->text(), "<b>Lola</b>") << "plain text";
    EXPECT_EQ(ventana()->linea(5)->text(), "Quinto") << "the sixth name is left out";
    llega("1061|202|203");
    EXPECT_EQ(ventana()->linea(2)->text(), "<b>Lola</b>");
    // The second list is shorter than the first, so names left over from it would show here.
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(ventana()->linea(i)->text(), "") << i;
    EXPECT_FALSE(ventana()->isVisible()) << "1061 does not show the window";
}

TEST_F(CabreroMesa, AKnockOutShowsTheEndPanelOnlyToTheSeatedUserThreeSecondsLater)
{
    sentados(3);
    llega("1030|201");
    // Past the three seconds, so a panel that was merely late would be caught.
    avanzar(3500);
    EXPECT_FALSE(panelVisible()) << "another player's knock-out";
    llega("1030|100");
    avanzar(2900);
    EXPECT_FALSE(panelVisible());
    // 2900 and 200 make 3100 ms, which puts the panel's arrival between the two checks.
    avanzar(200);
    ASSERT_TRUE(panelVisible());
    EXPECT_EQ(frame()->panelGanadorAbandono()->currentState(), "revancha");
}

TEST_F(CabreroMesa, AWatchingUserKnockedOutSeesNothing)
{
    sentados(3, "0;1", false);
    llega("1030|100");
    avanzar(3500);
    EXPECT_FALSE(panelVisible());
}

TEST_F(CabreroMesa, AKnockOutSurvivesAClearingOfTheTable)
{
    sentados(3);
    llega("1030|100");
    // Clearing the table must not cancel the delayed panel, which is still pending at this point.
    area()->limpiarMesa(); // as when seats fall empty
    avanzar(3100);
    EXPECT_TRUE(panelVisible());
}
