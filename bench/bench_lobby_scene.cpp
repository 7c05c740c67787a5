// The lobby scene's player list in a crowded room: readiness (every registry player added, then
// one sort), a search with a pattern over the registry, and one player coming online into the
// sorted list.
#include "ClienteConfigurado.h"
#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LobbyScene.h"
#include "event/JugadorEvent.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/View.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <benchmark/benchmark.h>
#include <random>

namespace {

class Raiz : public RaizJuego {
public:
    // The view is a member, not a heap object, so the root must outlive the game that is given it.
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
};

// Two to four syllables and a number from 0 to 99, as in "maFe7". A remainder of 2 gives 2 + 2 = 4
// syllables. Names may repeat, but a fixed seed gives the same sequence on each run.
QString nickAzar(std::mt19937& azar)
{
    static const char* const silabas[] = {"an", "ma", "ri", "to", "lu", "ca",
                                          "so", "Fe", "JU", "pe", "zo", "Xi"};
    QString n;
    const int partes = 2 + int(azar() % 3);
    for (int i = 0; i < partes; ++i)
        n += QLatin1String(silabas[azar() % std::size(silabas)]);
    return n + QString::number(azar() % 100);
}

// A running game in the lobby of a room of n players whose list is not ready yet.
struct Sala {
    testkit::FakeServices fx;
    Raiz raiz;
    // Not owned: the pointer is taken before the move, and registerFactory receives the ownership.
    testkit::FactoryEnlaceFalso* factory = nullptr;
    std::unique_ptr<Juego> juego;
    std::mt19937 azar{7};

    explicit Sala(int n)
    {
        // The configuration and the factory are in place before Juego is built, and the link is
        // fed after that.
        testkit::configurarCliente({{"idJugadorWeb", "1"},
                                    {"nickWeb", "Ana"},
                                    {"passwordWeb", "pw"},
                                    {"salas", "1|Norte"},
                                    {"puertos", "8185"}});
        auto f = std::make_unique<testkit::FactoryEnlaceFalso>();
        factory = f.get();
        Factory::registerFactory(std::move(f));
        juego = std::make_unique<Juego>(raiz);
        factory->link->inject("0", {"OK"});
        factory->link->inject("25", {"1", "900"});
        // Ids start at 1000, clear of the client's own id 1: a room of 10000 takes 1000 to 10999.
        for (int i = 0; i < n; ++i)
            JugadoresOnline::getById(QString::number(1000 + i))->setNickname(nickAzar(azar));
    }
    ~Sala()
    {
        // The game goes first, while the root view and the services still exist. Its deferred
        // deletions are then run by hand, because no event loop runs here to do it.
        juego.reset();
        JugadoresOnline::reiniciar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    LobbyScene* escena() const { return dynamic_cast<LobbyScene*>(juego->scene()); }
    // Announces readiness directly on the registry, so no list message has to be split or read and
    // the time is that of the listeners.
    void listo()
    {
        JugadoresOnline::dispatchEvent(Evento(QString::fromLatin1(JugadoresOnline::EVENT_READY)));
    }
    // Replaces the scene with one that has not seen the ready event. The old scene's deferred
    // deletions are flushed at once, so they don't pile up over the iterations or fall into a
    // timed part.
    void nuevaEscena()
    {
        juego->popScene();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        juego->pushScene(Factory::crearLobbyScene());
        factory->link->clearSent();
    }
};

void BM_ListaLista(benchmark::State& state)
{
    Sala sala(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Building the scene stays outside the clock; what is timed is the handling of the ready
        // event.
        sala.nuevaEscena();
        state.ResumeTiming();
        sala.listo();
    }
    state.counters["listed"] = sala.escena()->listaJugadores_lista()->size();
}

// The list is made ready once, before the loop, so the searches run over an unchanged registry.
// Read as a regular expression, the pattern takes "anma5" by its first branch, and "JUpe5" by its
// second only if case is ignored.
void BM_Filtro(benchmark::State& state)
{
    Sala sala(int(state.range(0)));
    sala.listo();
    for (auto _ : state)
        sala.escena()->listaJugadores_filtrar(QStringLiteral("an.a|^ju"));
    state.counters["listed"] = sala.escena()->listaJugadores_lista()->size();
}

void BM_JugadorOnline(benchmark::State& state)
{
    Sala sala(int(state.range(0)));
    sala.listo();
    int id = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The "n" prefix and the growing number give an id that no player of the room has: n1, n2
        // and so on.
        Jugador* j = JugadoresOnline::getById(QStringLiteral("n%1").arg(++id));
        j->setNickname(nickAzar(sala.azar));
        state.ResumeTiming();
        JugadoresOnline::dispatchEvent(
            JugadorEvent(QString::fromLatin1(JugadoresOnline::EVENT_PLAYER_ONLINE), j));
        state.PauseTiming();
        // Taking the player out again, off the clock, keeps the room at its starting size, so
        // later iterations don't insert into a longer list. The event goes before the removal
        // because it carries the player.
        JugadoresOnline::dispatchEvent(
            JugadorEvent(QString::fromLatin1(JugadoresOnline::EVENT_PLAYER_OFFLINE), j));
        JugadoresOnline::removeJugador(j->ID());
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ListaLista)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtro)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JugadorOnline)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this has to be set
    // before it; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
