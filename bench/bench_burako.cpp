/*
 * Measures the drawing of one crowded tile table, rendered off the screen. The hand is built,
 * sorted and laid out by the hand view itself, while the meld tiles are placed by fixed
 * arithmetic. Only the rendering is timed; all the building comes before the loop.
 */
#include "BenchMain.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "rumy/burako/BurakoFactory.h"
#include "rumy/burako/BurakoMesaRules.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using platform::View;

namespace {

// Tile i has value i % 13 + 1, suit palos[(i * 7) % 4] and a last text of "0" or "1" in turn. Tile
// 15 is Carta("3", "P", "1"). The sequence repeats after 52 tiles, so a call for 60 ends with
// eight repeats.
QList<Carta> fichas(int n)
{
    static const char* palos[] = {"C", "P", "D", "T"};
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number(i % 13 + 1), QLatin1String(palos[(i * 7) % 4]), QString::number(i % 2));
    return r;
}

} // namespace

// One frame of a Burako table at device pixel ratio 2: 46 tiles in the hand and 60 in melds, the
// tile art from the cache after the first frame.
static void BM_FrameBurakoCuarentaYSeisEnManoSesentaEnMesa(benchmark::State& state)
{
    testkit::ServicesScope servicios;
    platform::Services::setSound(std::make_unique<testkit::RecordingSound>());
    Factory::registerFactory(std::make_unique<BurakoFactory>());
    MesaRules::registerRules(std::make_unique<BurakoMesaRules>());
    {
        // The inner block ends the view's life before the rules, factory and sound are reset
        // below.
        View mesa;
        mesa.setPainter(QRectF(0, 0, 750, 610),
                        [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), QColor(0x1E5A32)); });
        auto* area = new LayoutParticularJuego();
        mesa.addChild(area);
        area->setPos(0, 50);
        BazaPropiaParticularJuego* baza = area->bazaPropia();
        baza->componenteCreado();
        for (const Carta& c : fichas(46)) {
            CartaJuego* s = CartaJuego::deLaFamilia();
            baza->addChild(s);
            s->valorCarta(&c);
            // Only hand tiles join this list. The meld tiles further down are just children of the
            // view, so they need their size and position set here.
            baza->listaCartasMano.append(s);
        }
        baza->ordenarCartas(QStringLiteral("COLOR"), false);
        baza->desplegarCartas();
        const QList<Carta> mesaFichas = fichas(60);
        for (int i = 0; i < mesaFichas.size(); ++i) {
            CartaJuego* s = CartaJuego::deLaFamilia();
            baza->addChild(s);
            s->valorCarta(&mesaFichas[i]);
            s->setWidth(baza->ANCHO_CARTA_JUEGO);
            s->setHeight(baza->ALTO_CARTA_JUEGO);
            // Two rows of 30 tiles, 20 units apart: tile 29 lands at (540, -170) and tile 31 at
            // (-20, -390).
            s->setPos(-40 + (i % 30) * 20, i < 30 ? -170 : -390);
        }
        // One frame is drawn untimed so that filling the art cache does not count in the loop.
        benchmark::DoNotOptimize(platform::Stage::renderView(&mesa, 1.0, 2.0));
        for (auto _ : state)
            benchmark::DoNotOptimize(platform::Stage::renderView(&mesa, 1.0, 2.0));
    }
    MesaRules::reiniciar();
    Factory::reiniciar();
    platform::Services::setSound(nullptr);
}
BENCHMARK(BM_FrameBurakoCuarentaYSeisEnManoSesentaEnMesa)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
