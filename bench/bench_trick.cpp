// Frames of a trick table at 750 x 610 (device pixel ratio 1 and 2): a 13-card deal running while
// four cards fly to the middle of the table and are swept to the winner. Each iteration is one
// frame: the clock moves one frame tick (every deal step, move and sweep on it) and the stage is
// drawn. The deal starts again (untimed) when it has ended.
#include "BenchMain.h"
#include "EntornoBench.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/MesaRedonda.h"
#include "config/Configuracion.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "trickgame/TrickGameFactory.h"
#include "trickgame/TrickGameRules.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using platform::View;

namespace {

struct Entorno : bench::EntornoFamilia<TrickGameFactory, TrickGameRules> {
    Entorno() : EntornoFamilia(bench::Sonido::Activo) {}
};

QList<Carta> trece()
{
    static const char* palos[] = {"P", "C", "T", "D"};
    QList<Carta> r;
    for (int i = 0; i < 13; ++i)
        r << Carta(QString::number(i + 1), QLatin1String(palos[i % 4]));
    return r;
}

// The deal, four plays within its first second and the sweep a second after the last play.
void empezarMano(LayoutParticularTrickGame* area)
{
    TrickBaza* baza = area->trickBaza();
    baza->limpiarMesa();
    baza->repartirCartasJugador(trece());
    for (int puesto = 1; puesto <= 4; ++puesto)
        baza->tiroCarta(puesto, Carta(QString::number(puesto + 1), QStringLiteral("C")));
    area->hayGanadorMano(nullptr, 0);
}

void frames(benchmark::State& state, qreal dpr)
{
    Entorno e;
    View mesa;
    mesa.setPainter(QRectF(0, 0, 750, 610),
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), QColor(0x1E5A32)); });
    auto* area = crearEnDosPasos<LayoutParticularTrickGame>();
    mesa.addChild(area);
    area->setPos(0, 50);
    area->mesaRedonda()->gotoState(QStringLiteral("verde"));
    area->mesaRedonda()->setVisible(true);
    area->trickBaza()->componenteCreado();
    area->trickBaza()->setMuestra(Carta("1", "P"));
    constexpr int FRAMES_MANO = (13 * 300 + 1200) / platform::Scheduler::FRAME_MS;
    int frame = 0;
    for (auto _ : state) {
        if (frame % FRAMES_MANO == 0) {
            state.PauseTiming();
            empezarMano(area);
            e.sonido->clear();
            state.ResumeTiming();
        }
        e.servicios.scheduler().advance(platform::Scheduler::FRAME_MS);
        benchmark::DoNotOptimize(platform::Stage::renderView(&mesa, 1.0, dpr));
        ++frame;
    }
}

void BM_FrameRepartoYBaza(benchmark::State& state)
{
    frames(state, 1.0);
}
BENCHMARK(BM_FrameRepartoYBaza)->Unit(benchmark::kMillisecond);

void BM_FrameRepartoYBazaDpr2(benchmark::State& state)
{
    frames(state, 2.0);
}
BENCHMARK(BM_FrameRepartoYBazaDpr2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
