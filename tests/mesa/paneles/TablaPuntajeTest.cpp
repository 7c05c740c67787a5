/*
 * Checks the notice that counts down to the next hand and the score tables around it. Siguiente
 * drives the notice alone, from its start to its hiding. Tabla checks how a table raises itself
 * and its area, and how a timer-only table turns milliseconds into whole seconds for its notice.
 */
#include "UI/mesa/TablaPuntaje.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/SoloTimer.h"
#include "platform/TextField.h"

class Siguiente : public PanelesFixture {
protected:
    void SetUp() override
    {
        PanelesFixture::SetUp();
        cuenta = std::make_unique<CountdownSiguienteMano>();
    }
    void TearDown() override
    {
        // The notice goes before the base tear-down, while the client state it was built on still
        // stands.
        cuenta.reset();
        PanelesFixture::TearDown();
    }
    QString reloj() const { return cuenta->displayReloj()->text(); }

    std::unique_ptr<CountdownSiguienteMano> cuenta;
};

TEST_F(Siguiente, threeShowsThreeTwoOneAndZeroAndHidesAtFourSeconds)
{
    EXPECT_EQ(cuenta->titulo()->text(), Idioma::getEtiqueta("laSiguienteManoComenzaraEn"));
    cuenta->setTimer(3);
    // Zero also stays for a full second, so a start at 3 takes four seconds to hide.
    for (const char* n : {"3", "2", "1", "0"}) {
        EXPECT_TRUE(cuenta->isVisible());
        EXPECT_EQ(reloj(), n);
        advance(1000);
    }
    EXPECT_FALSE(cuenta->isVisible());
    EXPECT_EQ(scheduler().pendingCount(), 0);
}

TEST_F(Siguiente, aNewStartReplacesThePendingStepAndZeroStopsIt)
{
    cuenta->setTimer(4);
    advance(2000);
    EXPECT_EQ(reloj(), "2");
    cuenta->setTimer(5);
    EXPECT_EQ(reloj(), "5");
    advance(1000);
    EXPECT_EQ(reloj(), "4");
    cuenta->setTimer(0);
    EXPECT_FALSE(cuenta->isVisible());
    advance(10000);
    EXPECT_FALSE(cuenta->isVisible());
    // Starting at zero hides the notice without writing a text, so the 4 remains. A step left over
    // from the earlier count would have changed it.
    EXPECT_EQ(reloj(), "4");
}

class Tabla : public PanelesFixture {};

TEST_F(Tabla, theBaseShowsInFrontOfTheAreaAndRaisesTheArea)
{
    platform::View marco;
    new platform::View(QStringLiteral("atras"), &marco);
    auto* area = new LayoutParticularJuego(&marco);
    auto* tabla = new TablaPuntaje(area);
    // This view starts above the table, and the next one above the area, so both have to be raised
    // for the table to end up in front.
    new platform::View(QStringLiteral("mano"), area);
    new platform::View(QStringLiteral("chat"), &marco);
    EXPECT_EQ(tabla->layout(), area);
    tabla->setVisible(false);
    tabla->mostrarGanadores();
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_EQ(area->childIndex(tabla), area->numChildren() - 1);
    EXPECT_EQ(marco.childIndex(area), marco.numChildren() - 1);
    tabla->limpiar();
    EXPECT_FALSE(propio(tabla));
    tabla->mostrar();
    tabla->ocultar();
    EXPECT_FALSE(propio(tabla));
    // The plain table has no notice, so callers must be ready for null.
    EXPECT_EQ(tabla->SiguienteMano(), nullptr);
    TablaPuntaje suelta;
    suelta.mostrar(); // without an area
    EXPECT_TRUE(suelta.isVisible());
}

TEST_F(Tabla, aTimerOnlyTableCountsWholeSecondsAndStaysVisibleWhenHidden)
{
    SoloTimer t;
    CountdownSiguienteMano* aviso = t.SiguienteMano();
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->name(), "avisoTimerMano");
    EXPECT_EQ(aviso->pos(), QPointF(373, 442));
    EXPECT_FALSE(propio(aviso));
    t.cargarDatos(4500, 0, {});
    EXPECT_TRUE(propio(aviso));
    // 4500 ms is cut to 4, not rounded to 5.
    EXPECT_EQ(aviso->displayReloj()->text(), "4");
    t.ocultar();
    // ocultar() leaves this table showing. Zero time hides only its notice, and it takes limpiar()
    // to hide the table.
    EXPECT_TRUE(t.isVisible());
    t.cargarDatos(0, 0, {});
    EXPECT_FALSE(propio(aviso));
    t.limpiar();
    EXPECT_FALSE(t.isVisible());
}
