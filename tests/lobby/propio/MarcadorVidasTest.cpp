// The lives marker on the manual scheduler: one chain of one-second ticks, the lives query at
// zero with the text kept, and answers without a next life asked again less and less often.
#include "UI/lobby/MarcadorVidas.h"

#include "PropioFixture.h"
#include "ShownStage.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/Lobby.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

class Vidas : public PropioTest {
protected:
    void SetUp() override
    {
        PropioTest::SetUp();
        panel = shell->lobby()->panelJugarAhora();
        panel->registrarDatosUsuario(yo());
        marcador = panel->marcadorVidas();
        link->clearSent();
    }
    QString textoTiempo() const { return marcador->campoTiempo()->text(); }
    int consultas() const { return int(link->sent("499").size()); }

    JugarAhoraLobby* panel = nullptr;
    MarcadorVidas* marcador = nullptr;
};

TEST_F(Vidas, theCountdownTicksOnceASecondAndAsksAtZeroKeepingItsText)
{
    EXPECT_FALSE(marcador->isVisible());
    vidas(2, 90500);
    EXPECT_TRUE(marcador->isVisible());
    EXPECT_EQ(textoTiempo(), "Más en 01:30");
    EXPECT_TRUE(marcador->fondoTiempo()->isVisible());
    fx.scheduler.advance(1000);
    EXPECT_EQ(textoTiempo(), "Más en 01:29");
    fx.scheduler.advance(88000);
    EXPECT_EQ(textoTiempo(), "Más en 00:01");
    EXPECT_EQ(consultas(), 0);
    fx.scheduler.advance(1000);
    EXPECT_EQ(link->sent("499"), QStringList{"499|"});
    EXPECT_EQ(textoTiempo(), "Más en 00:01");
    EXPECT_EQ(marcador->tiempo(), -1);
    fx.scheduler.advance(10000);
    EXPECT_EQ(consultas(), 1);
}

TEST_F(Vidas, aNewCountMidwayLeavesOneChainOfTicks)
{
    vidas(1, 10000);
    fx.scheduler.advance(500);
    vidas(1, 10000);
    vidas(1, 3000);
    fx.scheduler.advance(1000);
    EXPECT_EQ(textoTiempo(), "Más en 00:02");
    fx.scheduler.advance(2000);
    EXPECT_EQ(consultas(), 1);
    fx.scheduler.advance(20000);
    EXPECT_EQ(consultas(), 1);
}

TEST_F(Vidas, underOneSecondShowsZeroAndAsksOneSecondLater)
{
    vidas(1, 400);
    EXPECT_EQ(textoTiempo(), "Más en 00:00");
    fx.scheduler.advance(999);
    EXPECT_EQ(consultas(), 0);
    fx.scheduler.advance(1);
    EXPECT_EQ(consultas(), 1);
}

TEST_F(Vidas, minusOneClearsTheTimeAndStopsARunningCountdown)
{
    vidas(2, 5000);
    fx.scheduler.advance(1000);
    vidas(3, -1);
    EXPECT_EQ(textoTiempo(), "");
    EXPECT_FALSE(marcador->fondoTiempo()->isVisible());
    EXPECT_EQ(marcador->tiempo(), -1);
    fx.scheduler.advance(60000);
    EXPECT_EQ(consultas(), 0);
}

TEST_F(Vidas, minutesAreNotCapped)
{
    const std::pair<int, const char*> casos[] = {
        {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {7200, "120:00"}};
    for (const auto& [s, texto] : casos)
        EXPECT_EQ(MarcadorVidas::formatoTiempo(s), texto) << s;
    vidas(0, 7200000);
    EXPECT_EQ(textoTiempo(), "Más en 120:00");
}

TEST_F(Vidas, heartsShowUpToThree)
{
    const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {-2, 0}};
    for (const auto& [cantidad, visibles] : casos) {
        vidas(cantidad, -1);
        int n = 0;
        for (int i = 1; i <= 3; ++i)
            n += marcador->corazon(i)->isVisible();
        EXPECT_EQ(n, visibles) << cantidad;
    }
}

TEST_F(Vidas, answersWithoutANextLifeBackOffUpToAMinute)
{
    // Each answer that is not a number is asked again, after 1, 2, 4 ... and at most 60 s.
    vidas(0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(textoTiempo(), "Más en 00:00");
    const int esperas[] = {1, 2, 4, 8, 16, 32, 60, 60};
    for (int espera : esperas) {
        const int antes = consultas();
        fx.scheduler.advance(espera * 1000 - 1);
        EXPECT_EQ(consultas(), antes) << espera;
        fx.scheduler.advance(1);
        EXPECT_EQ(consultas(), antes + 1) << espera;
        vidas(0, std::numeric_limits<double>::quiet_NaN());
    }
    // A real next life starts the count afresh.
    vidas(0, 3000);
    fx.scheduler.advance(3000);
    vidas(0, 0);
    const int antes = consultas();
    fx.scheduler.advance(1000);
    EXPECT_EQ(consultas(), antes + 1);
}

// The idle lobby on screen: a tick repaints the time's text and nothing else (the weekly ranking's
// countdown is not running here), and a tick that leaves the time as it was (the query at zero)
// repaints nothing of it.
TEST_F(Vidas, aTickRepaintsTheTimesTextNotTheStage)
{
    platform::Stage stage;
    stage.add(shell.release());
    vidas(2, 5500);
    testkit::ShownStage pantalla(stage);
    // Once only, not on every tick: the chat's welcome line and the first partial repaint after the
    // shell went on stage.
    fx.scheduler.advance(2000);
    pantalla.paint();
    const QRect texto = stage.mapFromScene(marcador->campoTiempo()->sceneBoundingRect()).boundingRect();
    const QRegion soloElTexto(texto.adjusted(-4, -4, 4, 4));
    for (const char* esperado : {"Más en 00:02", "Más en 00:01"}) {
        pantalla.forgetPaints();
        fx.scheduler.advance(1000);
        pantalla.paint();
        ASSERT_EQ(textoTiempo(), esperado);
        EXPECT_TRUE(pantalla.painted().intersects(texto)) << esperado;
        EXPECT_EQ(pantalla.painted() - soloElTexto, QRegion()) << esperado;
    }
    pantalla.forgetPaints();
    fx.scheduler.advance(1000);
    pantalla.paint();
    EXPECT_EQ(consultas(), 1);
    EXPECT_FALSE(pantalla.painted().intersects(texto.adjusted(2, 2, -2, -2)));
    EXPECT_EQ(pantalla.difference(16), QRect());
}

} // namespace
