#include "ManualScheduler.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/clipMesa.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/Services.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The lobby's table list over a big room: 2,000 tables of four seats, two of them taken, on a
// 400 px window of recycled tiles.
namespace {

constexpr int MESAS = 2000;

void llenarSala()
{
    MesasOnline::reiniciar();
    JugadoresOnline::reiniciar();
    QImage foto(50, 50, QImage::Format_ARGB32_Premultiplied);
    foto.fill(QColor(0x3F, 0x7C, 0xC8));
    for (int i = 0; i < MESAS; ++i) {
        Mesa* m = MesasOnline::getById(QStringLiteral("mesa%1").arg(i, 4, 10, QLatin1Char('0')));
        m->setEstado(1);
        m->setMaxJugadores(4);
        m->setApuesta(1000 + i);
        m->setParamsTexto(QStringLiteral("0;1000"));
        m->setNivel(i % 5);
        for (int s = 0; s < 2; ++s) {
            Jugador* j = JugadoresOnline::getById(QString::number(i * 2 + s));
            j->setNickname(QStringLiteral("Jugador %1").arg(i * 2 + s));
            j->cachedImage = foto;
            m->addJugador(s, j);
        }
    }
}

QList<Mesa*> enOrden()
{
    QList<Mesa*> r;
    MesasOnline::forEach([&](Mesa* m) { r << m; });
    return r;
}

} // namespace

// Filing every table of the registry at readiness, and the first pass that lays the window.
static void BM_FileAllAtReadiness(benchmark::State& state)
{
    const QList<Mesa*> mesas = enOrden();
    for (auto _ : state) {
        state.PauseTiming();
        auto lista = std::make_unique<ContenedorMesas>();
        state.ResumeTiming();
        for (Mesa* m : mesas)
            lista->agregarMesa(m);
        lista->init();
        state.PauseTiming();
        lista.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FileAllAtReadiness)->Unit(benchmark::kMillisecond);

// A pass that moves the list by a whole window: every tile in use is set up with another table.
static void BM_WholeWindowPass(benchmark::State& state)
{
    ContenedorMesas lista;
    for (Mesa* m : enOrden())
        lista.agregarMesa(m);
    lista.init();
    int paso = 0;
    for (auto _ : state) {
        paso = (paso + 1) % 40;
        lista.scrollPass(ContenedorMesas::ALTO_FILA * 8 * paso);
    }
}
BENCHMARK(BM_WholeWindowPass)->Unit(benchmark::kMicrosecond);

// A state change of a table far below the window: out of its list, filed again, redrawn.
static void BM_RefileOutOfView(benchmark::State& state)
{
    ContenedorMesas lista;
    const QList<Mesa*> mesas = enOrden();
    for (Mesa* m : mesas)
        lista.agregarMesa(m);
    lista.init();
    Mesa* m = mesas.at(1500);
    double estado = 1;
    for (auto _ : state) {
        estado = estado == 1 ? 2 : 1;
        m->setEstado(estado);
        m->dispatchEvent(MesaEvent(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), m));
    }
}
BENCHMARK(BM_RefileOutOfView)->Unit(benchmark::kMicrosecond);

// The same for the table on the top row: every row below moves up, so every tile is set up again.
static void BM_RefileTopRow(benchmark::State& state)
{
    ContenedorMesas lista;
    for (Mesa* m : enOrden())
        lista.agregarMesa(m);
    lista.init();
    for (auto _ : state) {
        Mesa* m = lista.mesasDisponibles().first();
        m->setEstado(2);
        m->dispatchEvent(MesaEvent(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), m));
        state.PauseTiming();
        m->setEstado(1);
        lista.mesaCerrada(m, false);
        lista.agregarMesa(m, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefileTopRow)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    platform::Services::setScheduler(std::make_unique<testkit::ManualScheduler>());
    platform::Services::setAssets(std::make_unique<platform::QtAssets>());
    llenarSala();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    MesasOnline::reiniciar();
    JugadoresOnline::reiniciar();
    return 0;
}
