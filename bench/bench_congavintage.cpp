#include "BenchMain.h"
#include "EntornoBench.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "config/Configuracion.h"
#include "conga/CongaRules.h"
#include "conga/vintage/CongaVintageFactory.h"
#include "conga/vintage/CongaVintageMesaDelegate.h"
#include "conga/vintage/UI/CongaVintageBaza.h"
#include "conga/vintage/UI/CongaVintageLayout.h"
#include "conga/vintage/UI/VentanaBajarJuegos.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using platform::View;

namespace {

// The scheduler, the assets, a recording sound, the vintage factory and the Conga rules.
using Entorno = bench::EntornoFamilia<CongaVintageFactory, CongaRules>;

QList<Carta> cartas(int n)
{
    static const char* palos[] = {"O", "C", "E", "B"};
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number(i % 12 + 1), QLatin1String(palos[i % 4]), QString::number(i / 48));
    return r;
}

struct SinEnvio : CongaVintageMesaDelegate {
    int enviados = 0;
    void mesaCongaVintage_enviarValidarBajada(const QStringList&) override { ++enviados; }
    void mesaCongaVintage_enviarValidarCorte(const QStringList& c) override { enviados += int(c.size() > 0); }
    void mesaCongaVintage_enviarCortar(const QStringList&) override { ++enviados; }
    void mesaCongaVintage_enviarBajar(const QStringList&) override { ++enviados; }
    void mesaCongaVintage_enviarPasar() override { ++enviados; }
};

} // namespace

// The vintage hand's row of 15 cards in groups of three, laid out (the tweens set up).
static void BM_FilaVintageDeQuince(benchmark::State& state)
{
    Entorno e;
    View mesa;
    auto* area = new CongaVintageLayout();
    mesa.addChild(area);
    auto* baza = static_cast<CongaVintageBaza*>(area->bazaPropia());
    baza->componenteCreado();
    for (const Carta& c : cartas(15)) {
        CartaJuego* s = CartaJuego::deLaFamilia();
        baza->addChild(s);
        s->valorCarta(&c);
        baza->listaCartasMano.append(s);
    }
    baza->ordenarCartas(QStringLiteral("COLOR"));
    for (auto _ : state)
        baza->debounceDesplegarCartasConAnimacion(false);
}
BENCHMARK(BM_FilaVintageDeQuince)->Unit(benchmark::kMicrosecond);

// A drop in the arrangement window: the card moved to meld 1, the window laid out again and the
// arrangement written for the server.
static void BM_VentanaTrasSoltar(benchmark::State& state)
{
    Entorno e;
    SinEnvio destino;
    VentanaBajarJuegos v(true);
    v.delegado = [&destino] { return &destino; };
    const QList<Carta> c = cartas(15);
    GruposVintage::Grupo j1, j2, s;
    j1.bandera = j2.bandera = s.bandera = QStringLiteral("1");
    j1.cartas = c.mid(0, 5);
    j2.cartas = c.mid(5, 5);
    s.cartas = c.mid(10, 4);
    v.loadJuegos(j1, j2, s, c.last());
    bool arriba = true;
    for (auto _ : state) {
        // Alternately to the front of meld 1 and back to the loose cards.
        CartaJuego* carta = arriba ? v.cartasSueltas().first() : v.juego1().first();
        v.presionarCarta(carta);
        carta->setPos(arriba ? QPointF(100, -300) : QPointF(100, -110));
        v.soltarCarta(carta);
        arriba = !arriba;
    }
    benchmark::DoNotOptimize(destino.enviados);
}
BENCHMARK(BM_VentanaTrasSoltar)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
