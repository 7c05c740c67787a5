/*
 * Times the registries and the list model behind the lobby, with no widgets involved. Players and
 * tables live in static registries that outlast a benchmark, so the three benchmarks empty what
 * they filled before returning. Two rebuild a registry on each pass; the sort benchmark fills its
 * list once and reorders it.
 */
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// A big room: filling the player registry from a connected-players list and sorting the lobby's
// player list by nickname.
static void BM_RegistryFill(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        JugadoresOnline::reiniciar();
        for (int i = 0; i < n; ++i) {
            Jugador* j = JugadoresOnline::getById(QString::number(i));
            // Numbers run against the ids: with n = 1000, player 0 is "jugador 1000" and player
            // 999 is "jugador 1".
            j->setNickname(QStringLiteral("jugador %1").arg(n - i));
            j->setEstado(QStringLiteral("0"));
            j->data().nivel = QStringLiteral("2");
        }
    }
    JugadoresOnline::reiniciar();
}
BENCHMARK(BM_RegistryFill)->Arg(1000)->Arg(10000);

static void BM_SortOnNickname(benchmark::State& state)
{
    const int n = int(state.range(0));
    JugadoresOnline::reiniciar();
    DataProvider lista;
    for (int i = 0; i < n; ++i) {
        Jugador* j = JugadoresOnline::getById(QString::number(i));
        // 7919 shares no factor with 1000 or 10000, so the nicknames are distinct but shuffled:
        // for n = 1000, players 1, 2 and 3 get n919, n838 and n757.
        j->setNickname(QStringLiteral("n%1").arg((i * 7919) % n));
        lista.addItem(j);
    }
    for (auto _ : state) {
        // Going back to ID order keeps the nickname sort from starting on an already sorted list.
        // The time covers both sorts.
        lista.sortOn(QStringLiteral("ID"));
        lista.sortOn(QStringLiteral("nickname"));
    }
    JugadoresOnline::reiniciar();
}
BENCHMARK(BM_SortOnNickname)->Arg(1000)->Arg(10000);

static void BM_TableListFill(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        // The tables alone are emptied here; the players seated in them stay registered between
        // passes.
        MesasOnline::reiniciar();
        for (int i = 0; i < n; ++i) {
            Mesa* m = MesasOnline::getById(QStringLiteral("mesa%1").arg(i));
            m->setMaxJugadores(4);
            m->setParamsTexto(QStringLiteral("0;1;2"));
            m->addJugador(0, JugadoresOnline::getById(QString::number(i)));
        }
    }
    MesasOnline::reiniciar();
    JugadoresOnline::reiniciar();
}
BENCHMARK(BM_TableListFill)->Arg(1000);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
