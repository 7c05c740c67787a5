// The Conga meld matrix: a placing notice that rebuilds a long meld with every seat's melds on
// the table, and laying out every seat's melds (the tweens set up).
#include "BenchMain.h"
#include "ServicesFixture.h"
#include "conga/CongaFactory.h"
#include "conga/CongaRules.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "platform/Tween.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>

namespace {

class BazaAbierta : public CongaBaza {
public:
    using CongaBaza::desplegarJuegosMatriz;
};

class Fabrica : public CongaFactory {
protected:
    BazaPropiaParticularJuego* nuevaBaza() override { return new BazaAbierta(); }
};

// A Conga table area that seats each of four players at the seat of the same number.
class AreaConPuestos : public CongaLayout {
public:
    QHash<const Jugador*, int> puestos;
    int puestoDe(Jugador* j) const override { return puestos.value(j, 0); }
};

constexpr int JUEGOS = 8;
constexpr int LARGO = 20;

struct Mesa4 {
    Mesa4()
    {
        Factory::registerFactory(std::make_unique<Fabrica>());
        MesaRules::registerRules(std::make_unique<CongaRules>());
        area = new AreaConPuestos();
        for (int i = 0; i < 4; ++i)
            area->puestos.insert(&jugadores[i], i + 1);
        baza = static_cast<BazaAbierta*>(area->congaBaza());
        // Eight melds of three a seat; the first of seat 2 runs to 20 cards.
        for (int p = 0; p < 4; ++p)
            for (int j = 0; j < JUEGOS; ++j)
                baza->avisoExponerJuego(&jugadores[p], p * 100 + j, cartas(j == 0 && p == 1 ? LARGO : 3, j));
        platform::Tween::cancelAll();
    }
    ~Mesa4()
    {
        delete area;
        MesaRules::reiniciar();
        Factory::reiniciar();
    }
    static QList<Carta> cartas(int n, int mazo)
    {
        static const char* palos[] = {"O", "C", "E", "B"};
        QList<Carta> r;
        for (int i = 0; i < n; ++i)
            r << Carta(QString::number(i % 12 + 1), QLatin1String(palos[i / 12 % 4]), QString::number(mazo));
        return r;
    }
    testkit::ServicesScope servicios;
    Jugador jugadores[4]{Jugador("100"), Jugador("201"), Jugador("202"), Jugador("203")};
    AreaConPuestos* area = nullptr;
    BazaAbierta* baza = nullptr;
};

} // namespace

// Another player's card placed on a 20-card meld: the meld rebuilt from its sprites and its
// seat laid out, with four seats of eight melds on the table.
static void BM_ColocarEnJuegoDeVeinte(benchmark::State& state)
{
    Mesa4 m;
    QList<Carta> lista = Mesa4::cartas(LARGO, 0);
    QList<bool> nuevas(LARGO, false);
    for (auto _ : state) {
        m.baza->avisoColocar(&m.jugadores[2], &m.jugadores[1], 100, lista, nuevas);
        state.PauseTiming();
        platform::Tween::cancelAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColocarEnJuegoDeVeinte)->Unit(benchmark::kMicrosecond);

// Every seat's melds laid out, animated.
static void BM_DesplegarTodosLosPuestos(benchmark::State& state)
{
    Mesa4 m;
    for (auto _ : state) {
        for (int p = 1; p <= 4; ++p)
            m.baza->desplegarJuegosMatriz(p, true);
        state.PauseTiming();
        platform::Tween::cancelAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DesplegarTodosLosPuestos)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
