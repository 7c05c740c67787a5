#include "BenchMain.h"
#include "ClienteConfigurado.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "model/Mesa.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "truco/TrucoFactory.h"
#include "truco/TrucoRules.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TrucoBaza.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

using platform::View;

namespace {

// A six-seat Truco table area in a 750 x 610 view: the user's three cards fanning, and every
// other seat's card sliding to the table, all at once. `medir` runs with the cards in flight.
void mesaEnMovimiento(testkit::ServicesScope& servicios, const std::function<void(View&, TrucoBaza&)>& medir)
{
    testkit::configurarCliente(
        {{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}, {"modalidadWeb", "truco_ar"}});
    platform::Services::setSound(std::make_unique<testkit::RecordingSound>());
    Factory::registerFactory(std::make_unique<TrucoFactory>());
    MesaRules::registerRules(std::make_unique<TrucoRules>());
    {
        Mesa mesa(QStringLiteral("seis"));
        mesa.setMaxJugadores(6);
        View marco;
        marco.setPainter(QRectF(0, 0, 750, 610),
                         [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), QColor(0x1E5A32)); });
        auto* area = new LayoutParticularTruco();
        marco.addChild(area);
        area->setPos(0, 50);
        area->setUp(&mesa);
        TrucoBaza* baza = area->trucoBaza();
        baza->repartirCartasJugador({Carta("1", "E"), Carta("7", "O"), Carta("3", "B")});
        servicios.scheduler().advance(3000);
        baza->desplegarCartasConAnimacion();
        for (int puesto = 2; puesto <= 6; ++puesto)
            baza->tiroCarta(puesto, Carta(QString::number(puesto), QStringLiteral("C")), puesto == 4);
        servicios.scheduler().frames(3);
        medir(marco, *baza);
        area->tearDown();
    }
    MesaRules::reiniciar();
    Factory::reiniciar();
    platform::Services::setSound(nullptr);
    testkit::reiniciarCliente();
}

} // namespace

// One frame of that table rendered at device pixel ratio 2, the card art from the cache.
static void BM_FrameTrucoSeisAsientosTodoEnMovimiento(benchmark::State& state)
{
    testkit::ServicesScope servicios;
    mesaEnMovimiento(servicios, [&](View& marco, TrucoBaza&) {
        benchmark::DoNotOptimize(platform::Stage::renderView(&marco, 1.0, 2.0));
        for (auto _ : state)
            benchmark::DoNotOptimize(platform::Stage::renderView(&marco, 1.0, 2.0));
    });
}
BENCHMARK(BM_FrameTrucoSeisAsientosTodoEnMovimiento)->Unit(benchmark::kMillisecond);

// One animation step of the eight moving cards (no drawing). The tweens run 500 ms, so each
// round starts them again out of the timing.
static void BM_TweensTrucoSeisAsientos(benchmark::State& state)
{
    testkit::ServicesScope servicios;
    mesaEnMovimiento(servicios, [&](View&, TrucoBaza& mano) {
        TrucoBaza* baza = &mano;
        int paso = 0;
        for (auto _ : state) {
            if (++paso % 10 == 0) {
                state.PauseTiming();
                baza->desplegarCartasConAnimacion();
                for (CartaJuego* c : baza->cartasMesa())
                    platform::Tween::to(c, TrucoBaza::ANIM_MESA_MS, {.x = c->x() + 1, .rotation = 45.0});
                state.ResumeTiming();
            }
            servicios.scheduler().frames(1);
        }
    });
}
BENCHMARK(BM_TweensTrucoSeisAsientos)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
