// The own-player panel: what it shows of the user, the pie only for a user who has played,
// the VIP marks, and the play-now layouts from the rules to the text sent.
#include "UI/lobby/JugarAhoraLobby.h"

#include "PropioFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/lobby/BotonJugarAhora3.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/MarcadorVidas.h"
#include "UI/lobby/VentanaCambioNick.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

namespace {

// Checks the own player's panel against the data of yo() and the rules of the table. A test
// changes the player, then calls registrarDatosUsuario for the first showing or actualizar for a
// later one; changing the data alone is not treated as enough. Some things are settled at the
// first registration, such as whether there is a pie. Clicks are checked by the text that reaches
// link, which is cleared before each click so that one exact message can be expected.
class Panel : public PropioTest {
protected:
    JugarAhoraLobby* panel() const { return shell->lobby()->panelJugarAhora(); }
    QString texto(const char* nombre) const { return panel()->campo(QString::fromLatin1(nombre))->text(); }
    QString porcentaje() const
    {
        return testkit::textOf(panel(), QStringLiteral("porcentajeVictorias.texto"));
    }
    // Works on a copy of the whole record so that the other fields keep their values. The panel is
    // not refreshed here; the caller does that.
    void datos(double jugadas, double ganadas, double elo = 0)
    {
        JugadorData d = yo()->data();
        d.jugadas = jugadas;
        d.ganadas = ganadas;
        d.elo = elo;
        yo()->setData(d);
    }
};

TEST_F(Panel, theNameIsTheFirstWordAndTheRatingIsInThousands)
{
    yo()->setNickname(QStringLiteral("Juan Carlos Pérez"));
    datos(0, 0, 1999);
    panel()->registrarDatosUsuario(yo());
    EXPECT_EQ(texto("nombre"), "Juan");
    EXPECT_EQ(texto("rankingJug"), "1");
    // Thousands are cut, not rounded, so 2999.9 gives 2. NaN must come out as 0.
    const std::pair<double, const char*> casos[] = {{2000, "2"}, {0, "0"}, {2999.9, "2"}, {NAN, "0"}};
    for (const auto& [elo, esperado] : casos) {
        datos(0, 0, elo);
        actualizar();
        EXPECT_EQ(texto("rankingJug"), esperado) << elo;
    }
    yo()->setNickname(QStringLiteral("Otro Nombre"));
    actualizar();
    EXPECT_EQ(texto("nombre"), "Otro");
}

TEST_F(Panel, thePercentageHasALeadingBlankBelowTen)
{
    // 3 of 40 is 7.5 percent and shows as 7, so the fraction is cut. The blank pads single digits
    // to two places.
    const struct {
        double ganadas, jugadas;
        const char* texto;
    } casos[] = {{3, 40, " 7%"}, {40, 40, "100%"}, {18, 40, "45%"}, {0, 7, " 0%"}, {1, 10, "10%"}};
    for (const auto& c : casos)
        EXPECT_EQ(JugarAhoraLobby::textoPorcentaje(c.ganadas, c.jugadas), c.texto) << c.ganadas;
    // Matches played come first here, while textoPorcentaje takes the wins first.
    datos(40, 3);
    panel()->registrarDatosUsuario(yo());
    ASSERT_NE(panel()->pieChart(), nullptr);
    EXPECT_EQ(porcentaje(), " 7%");
    EXPECT_EQ(texto("txtGanados"), "3");
    EXPECT_EQ(texto("txtJugados"), "40");
    datos(41, 41);
    actualizar();
    EXPECT_EQ(porcentaje(), "100%");
}

TEST_F(Panel, aUserWithNoMatchAtEntryGetsNoPieLater)
{
    datos(0, 0);
    panel()->registrarDatosUsuario(yo());
    datos(5, 2);
    actualizar();
    // The pie is created at registration or not at all: 5 matches played later update the counters
    // but bring no pie and no percentage.
    EXPECT_EQ(panel()->pieChart(), nullptr);
    EXPECT_EQ(porcentaje(), "");
    EXPECT_EQ(texto("txtJugados"), "5");
}

TEST_F(Panel, thePhotoIsLoadedOnlyAtTheFirstRegistration)
{
    panel()->registrarDatosUsuario(yo());
    const QString primera = panel()->urlFoto();
    panel()->registrarDatosUsuario(yo());
    EXPECT_EQ(panel()->urlFoto(), primera);
    int fotos = 0;
    // The flags of the language picker load through the same image source, so they are left out by
    // their name. What remains must be the photo, requested once despite two registrations, or
    // nothing if the user has no photo address.
    for (const QUrl& u : fx.images.loads())
        fotos += !u.toString().contains(QLatin1String("idioma-"));
    EXPECT_EQ(fotos, primera.isEmpty() ? 0 : 1) << primera.toStdString();
}

TEST_F(Panel, vipMarksFollowTheLevel)
{
    panel()->registrarDatosUsuario(yo());
    auto visible = [&](const char* n) {
        return panel()->findDescendant(QString::fromLatin1(n))->isVisible();
    };
    // Lives are set first so that the marker has something to show. VIP level 1 keeps it visible
    // beside its icon; level 2 swaps the icon, adds a background and hides the marker.
    vidas(2, 60000);
    vip(1);
    EXPECT_TRUE(visible("iconoVip"));
    EXPECT_TRUE(visible("marcadorVidas"));
    vip(2);
    EXPECT_FALSE(visible("iconoVip"));
    EXPECT_TRUE(visible("iconoVipPlus"));
    EXPECT_TRUE(visible("fondoVipPlus"));
    EXPECT_FALSE(visible("marcadorVidas"));
    // A VIP plus user counts no lives, whatever comes later.
    vidas(1, 30000);
    EXPECT_FALSE(visible("marcadorVidas"));
    vip(0);
    EXPECT_FALSE(visible("iconoVip"));
    EXPECT_FALSE(visible("iconoVipPlus"));
    EXPECT_FALSE(visible("fondoVipPlus"));
    // Going back to level 1 after level 2 must not bring the plus icon back.
    vip(1);
    EXPECT_TRUE(visible("iconoVip"));
    EXPECT_FALSE(visible("iconoVipPlus"));
}

// One row of the layout table, filled in field order: the build, the rules, then the mode and
// buttons expected from them.
struct Disposicion {
    bool app, solo4, solo2, m2, m3, m5;
    int modo;
    QList<int> botones; // per-count buttons shown
    bool grande;        // the big button shown
    // Null when the test is not to click the big button.
    const char* clicGrande;
};

TEST_F(Panel, thePlayNowLayoutsFollowTheRulesAndSendTheirCount)
{
    // The rule m2 offers 2 and 4, m3 alone offers 3 and 4, and m3 with m5 offers 3 and 5. A solo
    // rule leaves just the big button, which then sends the count itself. The app hides the big
    // button when there is a choice, but keeps it under a solo rule.
    const Disposicion casos[] = {
        {false, false, false, true, false, false, 0, {2, 4}, true, nullptr},
        {false, true, false, false, false, false, 4, {}, true, "1023|4"},
        {false, false, true, false, false, false, 2, {}, true, "1023|2"},
        {false, false, false, false, true, false, 3, {3, 4}, true, nullptr},
        {false, false, false, false, true, true, 5, {3, 5}, true, nullptr},
        {true, false, false, true, false, false, 0, {2, 4}, false, nullptr},
        {true, true, false, false, false, false, 4, {}, true, "1023|4"},
    };
    for (const Disposicion& c : casos) {
        preparar(c.app);
        reglas->solo4 = c.solo4;
        reglas->solo2 = c.solo2;
        reglas->m2 = c.m2;
        reglas->m3 = c.m3;
        reglas->m5 = c.m5;
        shell->initRules();
        // Applying the rules twice must change nothing. A click handler attached twice would send
        // two messages and fail the exact comparisons below.
        shell->initRules();
        EXPECT_EQ(panel()->mode(), c.modo);
        QList<int> visibles;
        // A button counts as shown only if botonModoJuego is visible too, since its own flag alone
        // does not tell.
        for (int n = 2; n <= 5; ++n)
            if (panel()->botonJugar(n)->isVisible() && panel()->botonModoJuego()->isVisible())
                visibles << n;
        EXPECT_EQ(visibles, c.botones) << c.modo << c.app;
        EXPECT_EQ(panel()->botonJugarAhora()->isVisible(), c.grande) << c.modo << c.app;
        link->clearSent();
        if (c.clicGrande) {
            testkit::click(panel()->botonJugarAhora());
            EXPECT_EQ(link->sent("1023"), QStringList{c.clicGrande});
        }
        for (int n : c.botones) {
            link->clearSent();
            // The big button is put out of the way first, as hovering does on the web, so the
            // click goes to the count button.
            panel()->botonJugarAhora()->setVisible(false);
            testkit::click(panel()->botonJugar(n));
            EXPECT_EQ(link->sent("1023"), QStringList{QStringLiteral("1023|%1").arg(n)}) << n;
        }
    }
}

TEST_F(Panel, theBigButtonHidesUnderThePointerOnTheWebAndDimsAtATable)
{
    JugarAhoraLobby* p = panel();
    testkit::hover(p->botonJugarAhora());
    EXPECT_FALSE(p->botonJugarAhora()->isVisible());
    testkit::hover(p->botonJugar(2));
    EXPECT_EQ(p->botonJugar(2)->currentState(), "rollOver");
    EXPECT_EQ(p->botonJugar(4)->currentState(), "normal");
    testkit::unhover(p->botonJugar(2));
    EXPECT_EQ(p->botonJugar(2)->currentState(), "normal");
    EXPECT_TRUE(p->botonJugarAhora()->isVisible());
    // At a table the big button stays visible at half strength but takes no mouse, and the count
    // buttons go. dejoDeJugar undoes all of it.
    p->jugar();
    EXPECT_EQ(p->botonJugarAhora()->alpha(), 0.5);
    EXPECT_FALSE(p->botonJugarAhora()->mouseEnabled());
    EXPECT_FALSE(p->botonJugar(2)->isVisible());
    p->dejoDeJugar();
    EXPECT_EQ(p->botonJugarAhora()->alpha(), 1.0);
    EXPECT_TRUE(p->botonJugar(2)->isVisible());
    EXPECT_TRUE(p->botonJugar(4)->isVisible());
}

TEST_F(Panel, theAppSwapsTheIdleLabels)
{
    preparar(true);
    // On the web these buttons rest in normal and turn to rollOver under the pointer; in the app
    // rollOver is the resting state.
    EXPECT_EQ(panel()->botonJugar(2)->currentState(), "rollOver");
    EXPECT_EQ(panel()->botonJugar(3)->currentState(), "rollOver");
    EXPECT_EQ(panel()->botonJugar(5)->currentState(), "rollOver");
}

TEST_F(Panel, theChangeNickButtonShowsOnThePriceAndOpensAWindowEachPress)
{
    EXPECT_FALSE(panel()->botonCambiarNick()->isVisible());
    shell->habilitarCambioNick();
    ASSERT_TRUE(panel()->botonCambiarNick()->isVisible());
    testkit::press(panel()->botonCambiarNick());
    auto* primera = dynamic_cast<VentanaCambioNick*>(panel()->ventanaCambioNick());
    ASSERT_NE(primera, nullptr);
    EXPECT_EQ(primera->parentView(), shell->lobby());
    shell->exitoCambioNick();
    // A deferred deletion waits for the event loop, which does not run here. Sending those events
    // by hand destroys the window, so the panel's pointer can be seen to become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel()->ventanaCambioNick(), nullptr);
}

} // namespace
