#include "BenchMain.h"
#include "EntornoBench.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "conga/CongaFactory.h"
#include "conga/CongaRules.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using platform::View;

namespace {

// The scheduler, the assets, a recording sound, the conga factory and rules, and a conga area on
// the stage with a hand of 15 Spanish cards.
struct Entorno : bench::EntornoFamilia<CongaFactory, CongaRules> {
    Entorno()
    {
        area = new CongaLayout();
        servicios.stage().add(area, platform::Layer::Cards);
        baza = area->congaBaza();
        baza->componenteCreado();
        static const char* palos[] = {"O", "C", "E", "B"};
        QList<Carta> cartas;
        for (int i = 0; i < 15; ++i)
            cartas << Carta(QString::number(i % 7 + 1), QLatin1String(palos[i % 4]));
        baza->repartirCartasJugador(cartas);
        servicios.scheduler().advance(5000);
    }
    ~Entorno() { delete area; }
    CongaLayout* area = nullptr;
    CongaBaza* baza = nullptr;
};

} // namespace

// One pointer move of a picked card over a hand of 15.
static void BM_MoverCartaElegidaSobreQuince(benchmark::State& state)
{
    Entorno e;
    CartaJuego* c = e.baza->listaCartasMano[7];
    e.baza->pickCardForDrag(c);
    const QPointF desde = c->localToStage(QPointF(10, 10));
    int i = 0;
    for (auto _ : state)
        View::dragTo(desde + QPointF(i++ % 60, 0));
    e.baza->releaseCardAt();
}
BENCHMARK(BM_MoverCartaElegidaSobreQuince)->Unit(benchmark::kMicrosecond);

// The debounced layout of a hand of 15 (the user's melds with it).
static void BM_DespliegueDiferidoDeQuince(benchmark::State& state)
{
    Entorno e;
    for (auto _ : state)
        e.baza->debounceDesplegarCartasConAnimacion(false);
}
BENCHMARK(BM_DespliegueDiferidoDeQuince)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
