// The network dealer on the big lobby lists: a connected-players list (message 4) and a table list
// with seated players (message 12), from the decoded message to the registry's EVENT_READY, into
// empty registries. The counter bytes_per_item is the heap the handled list leaves held, per
// player or per table, to show that memory grows linearly with the list.
#include "BenchMain.h"
#include "FakeLink.h"
#include "core/net/NetDealer.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

// The bench keeps a plain pointer to the fake link after handing its ownership to the dealer, so
// link must not be used once the dealer is gone.
struct Banco {
    testkit::FakeLink* link = nullptr;
    std::unique_ptr<NetDealer> dealer;
    bool listo = false;

    Banco()
    {
        auto l = std::make_unique<testkit::FakeLink>();
        // Taken before the move, which leaves l null.
        link = l.get();
        dealer = std::make_unique<NetDealer>(std::move(l));
    }
};

// Four texts a player, matching the reserve. Player 7 gives "100007", "Jugador numero 7", "0" and
// "2".
QStringList listaJugadores(int n)
{
    QStringList a;
    a.reserve(n * 4);
    for (int i = 0; i < n; ++i)
        a << QString::number(100000 + i) << QStringLiteral("Jugador numero %1").arg(i) << QStringLiteral("0")
          << QString::number(i % 5);
    return a;
}

// Each table takes 28 texts: 12 of its own and four for each of its four seats. Player ids do not
// repeat across tables: seat 2 of table 3 is 200000 + 3 * 4 + 2 = 200014.
QStringList listaMesas(int n)
{
    QStringList a;
    a.reserve(n * 28);
    for (int i = 0; i < n; ++i) {
        a << QStringLiteral("Mesa %1").arg(i) << QStringLiteral("1") << QStringLiteral("0")
          << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("500") << QStringLiteral("-")
          << QStringLiteral("4") << QStringLiteral("4") << QStringLiteral("con") << QStringLiteral("2")
          << QStringLiteral("0;500;1;3");
        for (int s = 0; s < 4; ++s)
            a << QString::number(200000 + i * 4 + s) << QStringLiteral("Nick %1").arg(s) << QString::number(s)
              << QStringLiteral("https://fotos.example.org/%1.jpg").arg(i * 4 + s);
    }
    return a;
}

// Bytes the C library's allocator has handed out at this moment; medir() uses the difference
// between two readings.
size_t heapEnUso()
{
    return mallinfo2().uordblks;
}

void vaciar()
{
    MesasOnline::reiniciar();
    JugadoresOnline::reiniciar();
}

// Times only the injection of the list. Each pass empties the registries, adds the listeners again
// and prepares the dealer with the clock stopped, so no pass finds the players or tables of the
// one before.
template <class Preparar>
void medir(benchmark::State& state, const QString& codigo, const QStringList& lista, Preparar preparar)
{
    vaciar();
    Banco b;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vaciar(); // also drops the registries' listeners
        JugadoresOnline::addEventListener(JugadoresOnline::EVENT_READY, b.dealer.get(),
                                          [&](const platform::Event&) { b.listo = true; });
        MesasOnline::addEventListener(MesasOnline::EVENT_READY, b.dealer.get(),
                                      [&](const platform::Event&) { b.listo = true; });
        preparar(*b.dealer);
        b.link->clearSent();
        // Cleared after preparar, so that only an event caused by the injected list counts.
        b.listo = false;
        // Read last, to keep the memory of the listeners and the preparation out of the figure.
        const size_t antes = heapEnUso();
        state.ResumeTiming();

        b.link->inject(codigo, lista);

        state.PauseTiming();
        // Overwritten on each pass: the counter reports the last one, not an average.
        bytes = double(heapEnUso() - antes);
        // A list that was not fully handled is reported as an error rather than as a fast time.
        if (!b.listo)
            state.SkipWithError("EVENT_READY not announced");
        state.ResumeTiming();
    }
    state.counters["bytes_per_item"] = bytes / double(state.range(0));
    // The listeners refer to b, so they are dropped before b goes out of scope.
    vaciar();
}

void BM_ListaJugadores(benchmark::State& state)
{
    const QStringList lista = listaJugadores(int(state.range(0)));
    medir(state, QStringLiteral("4"), lista, [](NetDealer& d) { d.setupJugadores(); });
}

void BM_ListaMesas(benchmark::State& state)
{
    const QStringList lista = listaMesas(int(state.range(0)));
    medir(state, QStringLiteral("12"), lista, [](NetDealer& d) { d.setupMesas(); });
}

} // namespace

// Sizes ten times apart let the per-item figures be compared: linear growth keeps them about
// equal.
BENCHMARK(BM_ListaJugadores)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaMesas)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::correrSinPantalla(argc, argv);
}
