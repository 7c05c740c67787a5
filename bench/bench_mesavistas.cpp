#include "BenchMain.h"
#include "EntornoBench.h"
#include "ManualScheduler.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "UI/mesa/TurnoJugador.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using platform::View;

namespace {

// The scheduler, the assets and a sound that records (cleared as the benchmarks go).
using Entorno = bench::EntornoSonido;

// Six seat clocks and the own countdown, as a table shows them.
struct Relojes {
    explicit Relojes(View* padre)
    {
        for (int i = 0; i < 6; ++i) {
            auto* t = new TurnoJugador(QStringLiteral("turno%1").arg(i + 1), padre);
            t->setPos(60 + i * 110, 80);
            turnos.push_back(t);
        }
        propio = new TimerTurnoPropio(QStringLiteral("timer"), padre);
        propio->setPos(350, 500);
    }
    void arrancar(int segundos)
    {
        for (TurnoJugador* t : turnos)
            t->startGlower(segundos);
        propio->setearTimer(segundos);
    }
    std::vector<TurnoJugador*> turnos;
    TimerTurnoPropio* propio = nullptr;
};

} // namespace

// One second of six running seat clocks and the own countdown: each clock's count tick, its
// sweep steps and the frames of its colour tints. Reported per count tick (seven a second).
static void BM_SegundoDeSieteRelojes(benchmark::State& state)
{
    Entorno e;
    View mesa;
    Relojes r(&mesa);
    r.arrancar(20);
    int segundos = 0;
    for (auto _ : state) {
        e.servicios.scheduler().advance(1000);
        if (++segundos == 19) {
            state.PauseTiming();
            e.sonido->clear();
            r.arrancar(20);
            segundos = 0;
            state.ResumeTiming();
        }
    }
    state.counters["por_tic_us"] = benchmark::Counter(
        7.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SegundoDeSieteRelojes)->Unit(benchmark::kMicrosecond);

// One line appended to a table chat that holds all it keeps: the oldest line goes, the panel is
// written again and the scroll follows.
static void BM_LineaChatAlLimite(benchmark::State& state)
{
    Entorno e;
    ChatMesa chat;
    const QString nick = QStringLiteral("Martina");
    for (int i = 0; i < 80; ++i)
        chat.addToMainChat(ChatMesa::lineaRecibida(
            nick, QStringLiteral("linea de prueba numero %1 ....").arg(i), false, false));
    int n = 0;
    for (auto _ : state)
        chat.addToMainChat(ChatMesa::lineaRecibida(
            nick, QStringLiteral("linea de prueba numero %1 ....").arg(++n), false, false));
    state.counters["lineas"] = chat.cantidadLineas();
}
BENCHMARK(BM_LineaChatAlLimite)->Unit(benchmark::kMicrosecond);

// A whole redraw of the table's 750 x 610 stage with six running clocks and six balloons.
static void BM_RedibujoRelojesYGlobos(benchmark::State& state)
{
    Entorno e;
    View mesa;
    mesa.setPainter(QRectF(0, 0, 750, 610),
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), QColor(0x1E5A32)); });
    Relojes r(&mesa);
    r.arrancar(20);
    for (int i = 0; i < 6; ++i) {
        auto* g = new GloboDialogo(QStringLiteral("globoDialogo%1").arg(i + 1), &mesa);
        g->setPos(40 + i * 115, 180 + (i % 2) * 120);
        g->etiquetar(QStringLiteral("¿Jugamos otra mano? %1").arg(i));
        g->mostrar();
    }
    e.servicios.scheduler().advance(12000); // yellow and red, ticking
    for (auto _ : state) {
        e.servicios.scheduler().advance(333); // one sweep step of every clock
        benchmark::DoNotOptimize(platform::Stage::renderView(&mesa));
    }
}
BENCHMARK(BM_RedibujoRelojesYGlobos)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
