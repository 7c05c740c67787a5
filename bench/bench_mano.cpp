#include "BenchMain.h"
#include "EntornoBench.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Configuracion.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "rumy/RumyFactory.h"
#include "rumy/RumyMesaRules.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using platform::View;

namespace {

// The scheduler, the assets, a recording sound with sound on, the rummy factory and rules.
struct Entorno : bench::EntornoFamilia<RumyFactory, RumyMesaRules> {
    Entorno() : EntornoFamilia(bench::Sonido::Activo) {}
};

QList<Carta> cartas(int n)
{
    static const char* palos[] = {"C", "P", "D", "T"};
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number(i % 13 + 1), QLatin1String(palos[(i * 7) % 4]), QString::number(i % 2));
    return r;
}

void enMano(BazaPropiaParticularJuego* baza, const QList<Carta>& lista)
{
    for (const Carta& c : lista) {
        CartaJuego* s = CartaJuego::deLaFamilia();
        baza->addChild(s);
        s->valorCarta(&c);
        baza->listaCartasMano.append(s);
    }
}

} // namespace

// A full redraw of a table: six seats, the table area and a 20-card hand.
static void BM_RedibujoSeisPuestosYManoDeVeinte(benchmark::State& state)
{
    Entorno e;
    View mesa;
    mesa.setPainter(QRectF(0, 0, 750, 610),
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), QColor(0x1E5A32)); });
    auto* area = new LayoutParticularJuego();
    mesa.addChild(area);
    area->setPos(0, 50);
    area->bazaPropia()->componenteCreado();
    enMano(area->bazaPropia(), cartas(20));
    area->bazaPropia()->ordenarCartas(QStringLiteral("COLOR"), false);
    area->bazaPropia()->desplegarCartas();
    const QPointF sitios[6] = {{300, 520}, {300, 20}, {640, 250}, {10, 250}, {600, 40}, {40, 40}};
    for (int i = 0; i < 6; ++i) {
        auto* p = new PuestoJugador(QStringLiteral("puesto%1").arg(i + 1));
        mesa.addChild(p);
        p->setPos(sitios[i]);
        p->setCantCartas(11);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Stage::renderView(&mesa));
}
BENCHMARK(BM_RedibujoSeisPuestosYManoDeVeinte)->Unit(benchmark::kMillisecond);

// The work of one tick of a 15-card deal to three seats: one card revealed, two backs launched,
// a sound, and the frames of the running moves until the next step.
static void BM_PasoDeRepartoDeQuinceATres(benchmark::State& state)
{
    Entorno e;
    View mesa;
    auto* area = new LayoutParticularJuego();
    mesa.addChild(area);
    BazaPropiaParticularJuego* baza = area->bazaPropia();
    baza->componenteCreado();
    baza->CANT_JUGADORES = 3;
    int pasos = 0;
    for (auto _ : state) {
        if (pasos % 16 == 0) {
            state.PauseTiming();
            baza->reset();
            e.sonido->clear();
            baza->repartirCartasJugador(cartas(15));
            state.ResumeTiming();
        }
        e.servicios.scheduler().advance(300);
        ++pasos;
    }
}
BENCHMARK(BM_PasoDeRepartoDeQuinceATres)->Unit(benchmark::kMicrosecond);

// Laying out and sorting a hand of 46 cards (both criteria, immediate layout).
static void BM_OrdenarYDesplegarCuarentaYSeis(benchmark::State& state)
{
    Entorno e;
    View mesa;
    auto* area = new LayoutParticularJuego();
    mesa.addChild(area);
    BazaPropiaParticularJuego* baza = area->bazaPropia();
    enMano(baza, cartas(46));
    bool color = false;
    for (auto _ : state) {
        baza->ordenarCartas(color ? QStringLiteral("COLOR") : QStringLiteral("NUMERICO"), false);
        baza->desplegarCartas();
        color = !color;
    }
}
BENCHMARK(BM_OrdenarYDesplegarCuarentaYSeis)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
