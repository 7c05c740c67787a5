/*
 * Drives two end-of-match panels inside a frame view: the ranked list of up to four places and the
 * panel for a match ended by someone leaving. Results go in through setData(), setIRData() or
 * mostrar(), and the tests read back texts, colours, crowns and countdowns. Button clicks come out
 * through the shared link, whose effects the base fixture records as answers, publications and
 * counters. Time moves only through advance(), so every delay is exact.
 */
#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/IndicadorStat.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "ViewHelpers.h"
#include "core/mesa/MesaRules.h"
#include "platform/TextField.h"

class Ordenados : public PanelesFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as the link and the players used below belong to it. The stake of
        // 500 set here explains the "-500" in the tests.
        PanelesFixture::SetUp();
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
        panel = new PanelGanadoresOrdenados(marco);
        panel->setEnlace(enlace);
        panel->setApuesta(500);
        jugador("A", "Alba");
        jugador("B", "<i>Bruno</i>");
        jugador("C", "Ciro");
    }
    QString texto(const char* parte, int lugar) const { return panel->texto(parte, lugar)->text(); }
    bool lugarVisible(int k) const
    {
        // Name and photo must both be shown, so a place that is half hidden counts as not visible.
        return propio(panel->parte("nombre", k)) && propio(panel->parte("portaFoto", k));
    }

    platform::View* marco = nullptr;
    PanelGanadoresOrdenados* panel = nullptr;
};

TEST_F(Ordenados, threePlacesWithTheUserSecondOfTwoWinnersIsAWin)
{
    // The fields are milliseconds, number of winners, then id and points for each place. The user
    // is second and two places win, so he wins and gets a crown.
    panel->setData({"30000", "2", "A", "120", YO, "95", "B", "40"});
    EXPECT_TRUE(panel->gano());
    EXPECT_EQ(panel->titulo()->text(), Idioma::getResultado("ganaste"));
    EXPECT_TRUE(propio(panel->parte("corona", 2)));
    EXPECT_EQ(panel->texto("difSaldo", 2)->defaultFormat().color,
              QColor::fromRgb(PanelGanadoresOrdenados::COLOR_GANA));
    EXPECT_EQ(texto("nombre", 1), "Alba");
    EXPECT_EQ(texto("nombre", 2), "Ana");
    EXPECT_EQ(texto("nombre", 3), "<i>Bruno</i>"); // plain text
    EXPECT_EQ(texto("puntos", 1), "120");
    EXPECT_EQ(texto("etiquetaPuntos", 1), Idioma::getEtiqueta("Puntos").toLower());
    // A player seen without a balance change is given the stake as a loss, even Alba in first
    // place; the user's figure is his own change, still 0.
    EXPECT_EQ(texto("difSaldo", 2), "0"); // the user's change at this table
    EXPECT_EQ(texto("difSaldo", 1), "-500");
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(lugarVisible(k)) << k;
    EXPECT_FALSE(lugarVisible(4));
    EXPECT_FALSE(propio(panel->parte("monedas", 4)));
    EXPECT_FALSE(propio(panel->parte("pos", 4)));
    EXPECT_EQ(panel->displayReloj()->text(), "30");
    advance(29000);
    EXPECT_EQ(panel->displayReloj()->text(), "1");
    // Five more seconds than the one left: the clock must stop at 0 instead of going below it.
    advance(5000);
    EXPECT_EQ(panel->displayReloj()->text(), "0");
    EXPECT_FALSE(panel->contando());
}

TEST_F(Ordenados, theSamePanelShowsFourPlacesNextAndAStrangerWithoutChangeShowsTheStake)
{
    panel->setData({"0", "1", "A", "1", "B", "2"});
    EXPECT_FALSE(lugarVisible(3));
    // Only one place wins here, so the second has neither crown nor winning colour.
    EXPECT_FALSE(propio(panel->parte("corona", 2)));
    EXPECT_EQ(panel->texto("difSaldo", 2)->defaultFormat().color,
              QColor::fromRgb(PanelGanadoresOrdenados::COLOR_PIERDE));
    EXPECT_FALSE(panel->gano());
    JugadorData d = JugadoresOnline::getById("C")->data();
    // d is a copy, so it has to be handed back with setData(). It takes two calls: the first sets
    // 100 as the starting point and the second, 112.5, makes the change of 12.5 expected below.
    d.saldo = 100;
    JugadoresOnline::getById("C")->setData(d);
    d.saldo = 112.5;
    JugadoresOnline::getById("C")->setData(d);
    // More data than the panel has room for: a fifth pair and an id without points follow the four
    // places and must do no harm. The panel had just hidden places 3 and 4, so this also shows
    // that they come back.
    panel->setData({"5000", "2", "A", "9", "B", "8", "C", "x", YO, "6", "D", "5", "E"});
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(lugarVisible(k)) << k;
    EXPECT_EQ(texto("difSaldo", 3), "12.5");
    EXPECT_EQ(texto("puntos", 3), "0"); // "x" is no number
    EXPECT_EQ(texto("difSaldo", 2), "-500");
    EXPECT_FALSE(panel->gano()); // fourth place
}

TEST_F(Ordenados, aNewResultStopsTheEarlierCountdown)
{
    panel->setData({"30000", "1", "A", "1"});
    advance(2000);
    // Had the first countdown gone on, it would write its own figures, in the twenties, over the 9
    // expected here.
    panel->setData({"10000", "1", "A", "1"});
    advance(1000);
    EXPECT_EQ(panel->displayReloj()->text(), "9");
}

TEST_F(Ordenados, rematchAnswersYesHidesThePanelAndResetsThePointsMarker)
{
    panel->setData({"30000", "1", YO, "10"});
    testkit::click(panel->botonRevancha());
    EXPECT_EQ(respuestas, QStringList{"SI"});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(marcadorReiniciado, 1);
    // The rematch click hid the panel, so it is shown again before the next button is clicked. The
    // user came first, hence the winner's caption.
    panel->setVisible(true);
    testkit::click(panel->botonPublicar());
    ASSERT_EQ(publicaciones.size(), 1);
    EXPECT_EQ(publicaciones[0][2], Idioma::getEtiqueta("dialogo1_caption_ganador"));
}

TEST_F(Ordenados, aHandResultShowsTheTieWithoutTheFirstCrownNorButtons)
{
    // A hand result takes the number of winners first, 0 meaning a tie, then players, points as
    // text and balance changes. The points are shown as they come, so "abc" stays, whereas
    // setData() turns such a text into 0. The change of 0 gets the neutral colour.
    panel->setIRData(0, {JugadoresOnline::getById("A"), yo()}, {"52", "abc"}, {0, -3.456});
    EXPECT_EQ(panel->titulo()->text(), Idioma::getEtiqueta("empata"));
    EXPECT_FALSE(propio(panel->parte("corona", 1)));
    EXPECT_FALSE(propio(panel->botonPublicar()));
    EXPECT_FALSE(propio(panel->botonRevancha()));
    EXPECT_FALSE(propio(panel->displayReloj()));
    EXPECT_FALSE(propio(panel->parte("pos", 1)));
    EXPECT_TRUE(lugarVisible(2));
    EXPECT_FALSE(lugarVisible(3));
    EXPECT_EQ(texto("puntos", 2), "abc");
    EXPECT_EQ(texto("difSaldo", 2), "-3.46");
    EXPECT_EQ(panel->texto("difSaldo", 1)->defaultFormat().color,
              QColor::fromRgb(PanelGanadoresOrdenados::COLOR_NEUTRO));
    EXPECT_EQ(panel->texto("difSaldo", 2)->defaultFormat().color,
              QColor::fromRgb(PanelGanadoresOrdenados::COLOR_PIERDE));
    // The same panel goes from tie to win, so the crown hidden above must return.
    panel->setIRData(1, {yo()}, {"10"}, {4});
    EXPECT_EQ(panel->titulo()->text(), Idioma::getEtiqueta("ganaste"));
    EXPECT_TRUE(propio(panel->parte("corona", 1)));
}

namespace {
// The only difference from the plain rules is the team mode, which decides who is named as having
// left.
class SinEquipos : public MesaRules {
public:
    bool porEquipos() const override { return false; }
};
} // namespace

class Abandono : public PanelesFixture {
protected:
    void SetUp() override
    {
        PanelesFixture::SetUp();
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
        panel = new PanelGanadorAbandono(marco);
        // Neither stake nor players are set: this panel is told directly whether the user won.
        panel->setEnlace(enlace);
    }
    platform::View* marco = nullptr;
    PanelGanadorAbandono* panel = nullptr;
};

TEST_F(Abandono, theLineNamesWhoLeftAsTheTeamModeSays)
{
    // The plain rules are registered explicitly so that the first half runs in team mode whatever
    // was registered before.
    MesaRules::registerRules(std::make_unique<MesaRules>());
    panel->mostrar(true);
    EXPECT_EQ(panel->titulo()->text(), Idioma::getResultado("ganaste").toUpper());
    EXPECT_EQ(panel->descripcion()->text(), Idioma::getEtiqueta("contrincanteHaAbandonado"));
    EXPECT_TRUE(propio(panel->bolsaMonedas()));
    EXPECT_EQ(tablaOculta, 1);
    // With teams, a loss means that the user's partner left. Without them, as checked further
    // down, the same call has to name the opponent.
    panel->mostrar(false);
    EXPECT_EQ(panel->titulo()->text(), Idioma::getResultado("perdiste")); // as written
    EXPECT_EQ(panel->descripcion()->text(), Idioma::getEtiqueta("companieroHaAbandonado"));
    EXPECT_FALSE(propio(panel->bolsaMonedas()));
    MesaRules::registerRules(std::make_unique<SinEquipos>());
    panel->mostrar(false);
    EXPECT_EQ(panel->descripcion()->text(), Idioma::getEtiqueta("contrincanteHaAbandonado"));
    EXPECT_EQ(panel->etiquetaTiempo()->text(), Idioma::getEtiqueta("tiempoRestante"));
    EXPECT_EQ(panel->botonAbandonar()->etiqueta()->text(), Idioma::getEtiqueta("abandonarMesa"));
}

TEST_F(Abandono, theCountdownShowsEachSecondThenHidesAndANewOneReplacesIt)
{
    panel->setTimer(3);
    EXPECT_TRUE(propio(panel->displayReloj()));
    EXPECT_EQ(panel->displayReloj()->text(), "3");
    advance(1000);
    EXPECT_EQ(panel->displayReloj()->text(), "2");
    // The restart comes with 2 on the display. If the first countdown were still running, two
    // ticks would arrive in the next second and the display would not read 2.
    panel->setTimer(3);
    advance(1000);
    EXPECT_EQ(panel->displayReloj()->text(), "2");
    advance(1000);
    EXPECT_EQ(panel->displayReloj()->text(), "1");
    advance(1000);
    // At the end the clock and its label disappear instead of staying at "0" as they do on the
    // ranked panel.
    EXPECT_FALSE(propio(panel->displayReloj()));
    EXPECT_FALSE(propio(panel->etiquetaTiempo()));
    panel->setTimer(5);
    // A negative time hides the clock and also stops the countdown of 5, which would otherwise
    // bring figures back during the wait below.
    panel->setTimer(-1);
    EXPECT_FALSE(propio(panel->displayReloj()));
    advance(3000);
    EXPECT_FALSE(propio(panel->displayReloj()));
}

TEST_F(Abandono, leaveAnswersNoOnlyWhileInTheFrameAndCloseTakesItOff)
{
    panel->setVisible(true);
    testkit::click(panel->botonAbandonar());
    EXPECT_EQ(respuestas, QStringList{"NO"});
    // Leaving hides the panel but keeps it in the frame, so it can be shown again for the close
    // button.
    EXPECT_FALSE(panel->isVisible());
    panel->setVisible(true);
    testkit::click(panel->botonCerrar());
    EXPECT_EQ(panel->parentView(), nullptr);
    EXPECT_EQ(respuestas, QStringList{"NO"});
    // Closing took the panel out of its parent, so no view will delete it any more and the test
    // has to.
    delete panel;
}

TEST_F(Abandono, theRematchButtonBelongsToTheRematchState)
{
    EXPECT_EQ(panel->currentState(), PanelGanadorAbandono::COMUN);
    // The button is looked up only after entering its state, and checked for null before use.
    // isVisibleTo(panel) asks about the button relative to the panel, so the result does not
    // depend on the panel itself being shown.
    panel->gotoState(QString::fromLatin1(PanelGanadorAbandono::REVANCHA));
    ASSERT_NE(panel->botonRevancha(), nullptr);
    EXPECT_TRUE(panel->botonRevancha()->isVisibleTo(panel));
    panel->gotoState(QString::fromLatin1(PanelGanadorAbandono::COMUN));
    EXPECT_FALSE(panel->botonRevancha()->isVisibleTo(panel));
}

TEST_F(Abandono, figuresAreWrittenAsOnTheWinnersPanel)
{
    // Same rounding down as on the winners panel: 1000.999 shows as 1000.99, and -1234 thousandths
    // as -1.3.
    panel->diferenciaSaldo(0.29, 1000.999);
    panel->diferenciaRanking(-1234, 1523456);
    EXPECT_EQ(panel->campoSaldo()->text(), "1000.99");
    EXPECT_EQ(testkit::textOf(panel->indicadorSaldo(), "campoValor"), "+0.29");
    EXPECT_EQ(testkit::textOf(panel->indicadorRanking(), "campoValor"), "-1.3");
    EXPECT_EQ(panel->campoRanking()->text(), "1523.4");
}

TEST_F(Ordenados, theFramesRankedEndShowsTwoSecondsLaterUnlessCancelled)
{
    panel->mostrar({"30000", "1", "A", "1"});
    EXPECT_EQ(panel->pos(), QPointF(PanelGanadoresOrdenados::X, PanelGanadoresOrdenados::Y));
    EXPECT_FALSE(panel->isVisible());
    // One millisecond short of the two seconds, to fix the delay exactly. The position, in
    // contrast, is set at once.
    advance(1999);
    EXPECT_FALSE(panel->isVisible());
    advance(1);
    EXPECT_TRUE(panel->isVisible());
    panel->setVisible(false);
    panel->mostrar({"30000", "1", "A", "1"});
    advance(500);
    // Cancelled after 500 ms; the 3000 that follow go well past the moment when the panel would
    // have appeared.
    panel->cancelarProgramados();
    advance(3000);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Abandono, theFramesEndByAbandonmentPlacesAndShowsThePanelOnTop)
{
    Usuario::setSaldo(1500);
    panel->mostrarEnMarco(true);
    // This view is added after the call and so lies above the panel. The panel can be last among
    // the children below only if it is raised again after the call, within the 10 ms.
    new platform::View(QStringLiteral("globo"), marco);
    advance(10);
    EXPECT_EQ(marco->childIndex(panel), marco->numChildren() - 1);
    EXPECT_EQ(panel->pos(), QPointF(-5.8, 27.2));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->campoSaldo()->text(), "1500");
}
