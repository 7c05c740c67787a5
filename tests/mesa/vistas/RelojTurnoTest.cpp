/*
 * Checks the two turn clocks of the table: the one drawn on a seat and the user's own countdown.
 * The seat clock has two timers, one that lowers the count each second and one that advances the
 * drawing in steps sized to the total time. Each second can also change the target colour, play a
 * tick and, at zero or below, end the seat's turn through the owner's terminoTurnoJugador. The own
 * countdown has the same beat and ticks but is driven directly, without a seat. Both keep the
 * running beat when they are started again.
 */
#include "MesaVistasFixture.h"
#include "UI/mesa/LimitesMesa.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "UI/mesa/TurnoJugador.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

#include <QColor>
#include <climits>

namespace {

// A seat in miniature: it holds the indicator and ends its turn as the seat view does.
class PuestoDePrueba : public platform::View, public PuestoConTurno {
public:
    PuestoDePrueba() : platform::View(QStringLiteral("puesto2"))
    {
        turno = new TurnoJugador(QStringLiteral("turno"), this);
    }
    // The clock calls this when its count runs out. The counter lets the tests tell one ending
    // from two, and stopGlower is what silences a tick that is still playing.
    void terminoTurnoJugador() override
    {
        ++terminados;
        turno->stopGlower();
        turno->setVisible(false);
    }
    TurnoJugador* turno = nullptr;
    int terminados = 0;
};

// The exact tints for plenty of time, for less than half and for a quarter or less. Tests compare
// the clock with them once the change of colour is over.
const QColor VERDE(0x5E, 0xFD, 0x28);
const QColor AMARILLO(0xF2, 0xF2, 0x40);
const QColor ROJO(0xFF, 0x00, 0x19);

} // namespace

class RelojTurno : public MesaVistasTest {
protected:
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        puesto = std::make_unique<PuestoDePrueba>();
    }
    void TearDown() override
    {
        // The seat goes first, while the sound and the other services its clock uses are still in
        // place; the base class removes them.
        puesto.reset();
        MesaVistasTest::TearDown();
    }
    TimerTurno* reloj() const { return puesto->turno->timer(); }
    QString etiqueta() const { return puesto->turno->contadorEtiqueta()->text(); }
    QString etiqueta2() const { return puesto->turno->contadorEtiqueta2()->text(); }
    // Counts how often the tick was played since the test began, so the expected values are
    // running totals.
    int tics() const { return sonido->count(QStringLiteral("reloj")); }

    std::unique_ptr<PuestoDePrueba> puesto;
};

// The step lasts 20000 / 60 = 333 ms, so 10 s give 30 whole steps and the drawing goes from state
// 1 to 31.
TEST_F(RelojTurno, twentySecondsSweepTurnYellowAndRedTickFromNineAndEndTheSeatsTurn)
{
    puesto->turno->startGlower(20);
    EXPECT_EQ(reloj()->currentStateNumber(), 1);
    EXPECT_EQ(reloj()->tintColor(), VERDE);
    EXPECT_EQ(puesto->turno->contadorEtiqueta()->tintColor(), VERDE);
    EXPECT_EQ(etiqueta(), "20");
    EXPECT_EQ(etiqueta2(), "20");

    advance(10000); // 10 left: exactly half is not below half
    EXPECT_EQ(etiqueta(), "10");
    EXPECT_EQ(reloj()->colorObjetivo(), VERDE);
    EXPECT_EQ(tics(), 0);
    EXPECT_EQ(reloj()->currentStateNumber(), 31); // 30 steps of 333 ms

    // The target colour changes with the count at 11 s, but the tint needs a moment to get there;
    // the extra 250 ms let it finish.
    advance(1000 + 250); // 9 left (45 %), the tint done
    EXPECT_EQ(etiqueta(), "9");
    EXPECT_EQ(reloj()->tintColor(), AMARILLO);
    EXPECT_EQ(puesto->turno->contadorEtiqueta()->tintColor(), AMARILLO);
    // The second label shows the same number but is never given the clock's tint here.
    EXPECT_EQ(puesto->turno->contadorEtiqueta2()->tintStrength(), 0.0);
    EXPECT_EQ(tics(), 1);

    advance(4000 - 250); // 5 left (25 %)
    EXPECT_EQ(etiqueta(), "5");
    EXPECT_EQ(reloj()->colorObjetivo(), ROJO);
    advance(250);
    EXPECT_EQ(reloj()->tintColor(), ROJO);
    EXPECT_EQ(puesto->terminados, 0);

    advance(5000 - 250);
    EXPECT_EQ(etiqueta(), "0");
    EXPECT_EQ(etiqueta2(), "0");
    EXPECT_EQ(reloj()->currentStateNumber(), LimitesMesa::PASOS_RELOJ);
    EXPECT_EQ(puesto->terminados, 1);
    EXPECT_FALSE(reloj()->corriendo());
    EXPECT_FALSE(reloj()->pasoCorriendo());
    // One tick for each count from 9 down to 0 makes ten.
    EXPECT_EQ(tics(), 10);
    // The seat's end of turn cut the last tick.
    EXPECT_FALSE(sonido->played().back().channel->playing());
    // Five more seconds must neither lower the count below 0 nor end the turn a second time.
    advance(5000);
    EXPECT_EQ(etiqueta(), "0");
    EXPECT_EQ(puesto->terminados, 1);
}

TEST_F(RelojTurno, fiveSecondsTickAtOnceAndChangeColourByShare)
{
    // The count starts below ten, so its first second already ticks: 4, 3, 2, 1 and 0 make five.
    // Colours follow the share of the total, not the seconds: 3 of 5 is still green, although 3 of
    // 20 would be red.
    puesto->turno->startGlower(5);
    advance(1000); // 4 left, 80 %
    EXPECT_EQ(tics(), 1);
    EXPECT_EQ(reloj()->colorObjetivo(), VERDE);
    advance(1000); // 3 left, 60 %
    EXPECT_EQ(reloj()->colorObjetivo(), VERDE);
    advance(1000); // 2 left, 40 %
    EXPECT_EQ(reloj()->colorObjetivo(), AMARILLO);
    advance(1000); // 1 left, 20 %
    EXPECT_EQ(reloj()->colorObjetivo(), ROJO);
    EXPECT_EQ(puesto->terminados, 0);
    advance(1000);
    EXPECT_EQ(puesto->terminados, 1);
    EXPECT_EQ(tics(), 5);
}

TEST_F(RelojTurno, noTimeShowsTheEndAtOnceRunsNoZeroPeriodTimerAndEndsAfterOneSecond)
{
    // With no time there is no step length to work out, so the drawing goes straight to its last
    // state and one timer is added instead of two.
    const int antes = scheduler().pendingCount();
    puesto->turno->startGlower(0);
    EXPECT_EQ(reloj()->currentStateNumber(), LimitesMesa::PASOS_RELOJ);
    EXPECT_FALSE(reloj()->pasoCorriendo());
    EXPECT_EQ(scheduler().pendingCount(), antes + 1); // the count timer only
    EXPECT_EQ(etiqueta(), "0");
    advance(999);
    EXPECT_EQ(puesto->terminados, 0);
    EXPECT_EQ(reloj()->currentStateNumber(), LimitesMesa::PASOS_RELOJ);
    advance(1);
    // The end is checked after the count is lowered, so a turn of 0 s lasts one second and
    // finishes at -1, with a single tick.
    EXPECT_EQ(etiqueta(), "-1");
    EXPECT_EQ(reloj()->colorObjetivo(), ROJO);
    EXPECT_EQ(tics(), 1);
    EXPECT_EQ(puesto->terminados, 1);
    EXPECT_FALSE(reloj()->corriendo());
}

TEST_F(RelojTurno, secondsFromTheServerAreHeldToOneBound)
{
    struct Caso {
        int dados;
        int contador;
    };
    // Negative values become 0 and large ones the upper limit, which is itself accepted unchanged.
    // The same clock is started four times without a stop, so each case also replaces the one
    // before.
    for (const Caso c : {Caso{-7, 0}, Caso{INT_MIN, 0}, Caso{INT_MAX, LimitesMesa::MAX_SEGUNDOS_RELOJ},
                         Caso{LimitesMesa::MAX_SEGUNDOS_RELOJ, LimitesMesa::MAX_SEGUNDOS_RELOJ}}) {
        SCOPED_TRACE(c.dados);
        reloj()->setearTimer(c.dados);
        EXPECT_EQ(reloj()->contador(), c.contador);
        EXPECT_EQ(reloj()->tiempoTotal(), c.contador);
        // The step timer runs just when there is time to divide into steps.
        EXPECT_EQ(reloj()->pasoCorriendo(), c.contador > 0);
    }
    reloj()->detenerReloj();
}

TEST_F(RelojTurno, aRestartKeepsOneStepTimerAndTheCountsBeat)
{
    puesto->turno->startGlower(6); // a step each 100 ms
    advance(2500);
    // At 2.5 s both timers are running; an equal number after the restart shows that they were
    // reused or replaced, not doubled.
    const int pendientes = scheduler().pendingCount();
    puesto->turno->startGlower(6);
    EXPECT_EQ(scheduler().pendingCount(), pendientes);
    EXPECT_EQ(reloj()->currentStateNumber(), 1);
    EXPECT_EQ(reloj()->tintColor(), VERDE);
    advance(300);
    EXPECT_EQ(reloj()->currentStateNumber(), 4);
    // 2500 + 300 + 200 = 3000 ms. A count timer started afresh would first fire at 3.5 s and the
    // label would still say 6.
    advance(200); // the count keeps its beat: its tick falls at 3 s
    EXPECT_EQ(etiqueta(), "5");
}

TEST_F(RelojTurno, aStopLeavesTheLookAndStopsTheTick)
{
    puesto->turno->startGlower(8);
    advance(1000);
    ASSERT_EQ(tics(), 1);
    puesto->turno->stopGlower();
    EXPECT_FALSE(sonido->played().back().channel->playing());
    // The state is noted after the stop and compared 10 s later, longer than the whole turn, so
    // either timer still running would show.
    const int estado = reloj()->currentStateNumber();
    advance(10000);
    EXPECT_EQ(reloj()->currentStateNumber(), estado);
    EXPECT_EQ(etiqueta(), "7");
    EXPECT_EQ(puesto->terminados, 0);
    puesto->turno->stopGlower(); // stopping a stopped clock is harmless
}

TEST_F(RelojTurno, withTheSoundSwitchOffTheClockIsSilent)
{
    Configuracion::setSONIDO_ON(false);
    puesto->turno->startGlower(3);
    advance(3000);
    // Looks at the attempts, not just the sounds played: with the switch off the clock must not
    // even ask for one. The turn still ends on time.
    EXPECT_TRUE(sonido->attempts().isEmpty());
    EXPECT_EQ(puesto->terminados, 1);
}

// Fraction of the clock's pixels near a colour.
static double cerca(const QImage& img, const QColor& c)
{
    return testkit::fractionOf(img, [c](QRgb p) {
        // Pixels that are nearly opaque count, which leaves out soft edges. A margin of 40 per
        // channel keeps the colours apart: green and yellow differ by 148 in red, yellow and red
        // by 242 in green, so no pixel counts for two.
        return qAlpha(p) > 200 && std::abs(qRed(p) - c.red()) < 40 && std::abs(qGreen(p) - c.green()) < 40 &&
               std::abs(qBlue(p) - c.blue()) < 40;
    });
}

TEST_F(RelojTurno, theSeatClockIsDrawnGreenYellowAndRedAsItsTimeRunsOut)
{
    // The first label takes the clock's tint, so both are hidden and the measured pixels are the
    // clock's own.
    puesto->turno->contadorEtiqueta()->setVisible(false);
    puesto->turno->contadorEtiqueta2()->setVisible(false);
    puesto->turno->startGlower(20);
    struct Caso {
        qint64 avance;
        QColor color;
        const char* nombre;
    };
    // The advances add up: 11250 ms leave 9 s and 15250 ms leave 5 s, each with 250 ms for the
    // tint to settle.
    for (const Caso c : {Caso{0, VERDE, "full"}, Caso{11250, AMARILLO, "45 %"}, Caso{4000, ROJO, "25 %"}}) {
        SCOPED_TRACE(c.nombre);
        advance(c.avance);
        const QImage img = testkit::render(puesto->turno, 1.0, 2.0);
        EXPECT_GT(cerca(img, c.color), 0.04);
        for (const QColor& otro : {VERDE, AMARILLO, ROJO}) {
            if (otro != c.color) {
                EXPECT_LT(cerca(img, otro), 0.005);
            }
        }
    }
}

class RelojPropio : public MesaVistasTest {
protected:
    int tics() const { return sonido->count(QStringLiteral("reloj")); }
};

TEST_F(RelojPropio, twelveSecondsTickFromNineAndStopAtZero)
{
    TimerTurnoPropio t;
    t.setearTimer(12);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "12");
    advance(2000);
    EXPECT_EQ(tics(), 0);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "10");
    advance(1000);
    EXPECT_EQ(tics(), 1);
    advance(9000);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "0");
    EXPECT_EQ(tics(), 10);
    EXPECT_FALSE(t.corriendo());
    advance(3000);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "0");
}

TEST_F(RelojPropio, aNegativeCountShowsAndStopsAfterOneTickAndHugeOnesAreHeld)
{
    TimerTurnoPropio t;
    // Unlike the seat clock, this one shows a negative count as given; the first second lowers it
    // to -4, ticks and stops.
    t.setearTimer(-3);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "-3");
    advance(1000);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "-4");
    EXPECT_FALSE(t.corriendo());
    EXPECT_EQ(tics(), 1);
    t.setearTimer(INT_MIN);
    // The lower limit leaves room for that last decrement: INT_MIN - 1 would overflow, while the
    // held value goes one below the limit.
    EXPECT_EQ(t.contador(), -LimitesMesa::MAX_SEGUNDOS_RELOJ);
    advance(1000);
    EXPECT_EQ(t.contador(), -LimitesMesa::MAX_SEGUNDOS_RELOJ - 1);
    t.setearTimer(INT_MAX);
    EXPECT_EQ(t.contador(), LimitesMesa::MAX_SEGUNDOS_RELOJ);
    t.detener();
}

TEST_F(RelojPropio, aRestartKeepsTheBeatAndDetenerStopsTheTick)
{
    TimerTurnoPropio t;
    t.setearTimer(10);
    advance(1500);
    EXPECT_EQ(tics(), 1);
    // The restart comes halfway through a second. The next beat falls at 2 s, so 500 ms are enough
    // to go from 10 to 9.
    t.setearTimer(10);
    advance(500);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "9");
    t.detener();
    EXPECT_FALSE(sonido->played().back().channel->playing());
    advance(5000);
    EXPECT_EQ(t.contadorEtiqueta()->text(), "9");
}
