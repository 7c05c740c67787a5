/*
 * Checks the table's trick and score markers on a scheduler that the tests move by hand. The first
 * two tests look at texts, visibility and pictures. The others follow the simple marker, where
 * cargarValor sets a target and a scheduled step moves the shown number one unit nearer each 50
 * ms. The step after the last change finds the target reached and ends the count, so contando
 * outlives the final number by 50 ms.
 */
#include "MesaVistasFixture.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "platform/TextField.h"

class Marcadores : public MesaVistasTest {
protected:
    // The texts the marker shows, step by step at 0.05 s, until it stops (at most `max` steps);
    // the last step only confirms the target.
    QStringList pasos(MarcadorPuntajeSimpleTrick& m, int max = 40)
    {
        QStringList vistos;
        // The bound makes a count that never stops fail its comparison instead of looping forever;
        // 40 steps cover 2 s.
        for (int i = 0; i < max && m.contando(); ++i) {
            advance(50);
            // The closing step changes no text and so adds no entry: from 0 to 3 there are four
            // steps but three texts.
            if (vistos.isEmpty() || vistos.back() != m.valor()->text())
                vistos << m.valor()->text();
        }
        return vistos;
    }
};

TEST_F(Marcadores, aNewTrickCounterIsHiddenWithADashOverZero)
{
    MarcadorTrick m;
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(m.campoTotal()->text(), "-");
    EXPECT_EQ(m.campoParcial()->text(), "0");
    m.setData(QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(m.campoTotal()->text(), "3");
    EXPECT_EQ(m.campoParcial()->text(), "1");
    m.setTop(QStringLiteral("4"));
    m.setBottom(QStringLiteral("2"));
    EXPECT_EQ(m.campoTotal()->text(), "4");
    EXPECT_EQ(m.campoParcial()->text(), "2");
    m.show();
    EXPECT_TRUE(m.isVisible());
    m.hide();
    EXPECT_FALSE(m.isVisible());
}

TEST_F(Marcadores, theScoreMarkerHasAPictureForEveryTrumpAndNoTrump)
{
    MarcadorPuntajeTrick m;
    EXPECT_FALSE(m.isVisible());
    for (const QString estado : {"P", "C", "T", "D", "O", "E", "B", "NT"}) {
        SCOPED_TRACE(estado.toStdString());
        EXPECT_TRUE(m.muestra()->gotoState(estado));
        EXPECT_EQ(m.muestra()->currentState(), estado);
    }
    m.valor1()->setText(QStringLiteral("7"));
    m.valor2()->setText(QStringLiteral("120"));
    EXPECT_EQ(m.child<platform::TextField>(QStringLiteral("valor2"))->text(), "120");
}

TEST_F(Marcadores, aSimpleMarkerCountsOneStepEachTwentiethOfASecond)
{
    struct Caso {
        QString desde;
        int hasta;
        QStringList pasos;
    };
    // A number is walked one by one in either direction, through zero too, while a text like
    // "cinco" gives no start to count from and goes to 4 in one step.
    for (const Caso& c : {Caso{"0", 3, {"1", "2", "3"}}, Caso{"10", 7, {"9", "8", "7"}},
                          Caso{"1", -2, {"0", "-1", "-2"}}, Caso{"cinco", 4, {"4"}}, Caso{"", 2, {"2"}}}) {
        SCOPED_TRACE(c.desde.toStdString());
        MarcadorPuntajeSimpleTrick m;
        m.valor()->setText(c.desde);
        m.cargarValor(c.hasta);
        EXPECT_EQ(m.valor()->text(), c.desde); // nothing moves before the first step
        EXPECT_EQ(pasos(m), c.pasos);
        EXPECT_EQ(m.objetivo(), c.hasta);
    }
}

TEST_F(Marcadores, aNewTargetTurnsTheRunningCountAndOnlyOneCountRuns)
{
    MarcadorPuntajeSimpleTrick m;
    m.cargarValor(12);
    advance(250);
    ASSERT_EQ(m.valor()->text(), "5");
    // Taken while a count runs, so an equal number after the second cargarValor shows that no
    // second timer was added beside the first.
    const int pendientes = scheduler().pendingCount();
    m.cargarValor(2);
    EXPECT_EQ(scheduler().pendingCount(), pendientes);
    EXPECT_EQ(pasos(m), (QStringList{"4", "3", "2"}));
}

TEST_F(Marcadores, theShownValueSchedulesNothingAndLimpiarStopsACount)
{
    MarcadorPuntajeSimpleTrick m;
    const int pendientes = scheduler().pendingCount();
    m.cargarValor(0);
    EXPECT_EQ(scheduler().pendingCount(), pendientes);
    EXPECT_FALSE(m.contando());

    m.cargarValor(25);
    // Four steps have run and 21 units remain, so a step that outlived limpiar would change the 0
    // within the next 50 ms.
    advance(200);
    m.limpiar();
    EXPECT_EQ(m.valor()->text(), "0");
    EXPECT_EQ(m.objetivo(), 0);
    advance(50);
    EXPECT_EQ(m.valor()->text(), "0");
    EXPECT_FALSE(m.contando());
}

TEST_F(Marcadores, zeroToTwentyFiveTakesOneAndAQuarterSeconds)
{
    MarcadorPuntajeSimpleTrick m;
    m.cargarValor(25);
    // 1200 / 50 = 24 steps, one short of the target.
    advance(1200);
    EXPECT_EQ(m.valor()->text(), "24");
    advance(50);
    EXPECT_EQ(m.valor()->text(), "25");
    advance(50); // the step that finds the target reached
    EXPECT_FALSE(m.contando());
}

TEST_F(Marcadores, aMarkerDestroyedMidCountLeavesNoStepBehind)
{
    auto* m = new MarcadorPuntajeSimpleTrick();
    m->cargarValor(50);
    advance(100);
    delete m;
    // There is nothing to compare here: a step left in the scheduler would run on the deleted
    // marker during these 5 s.
    advance(5000);
}
