// What a player waits for in a crowded lobby: the bytes of the player list (4) and the table list
// (12) arriving at the link until the lobby's stage is painted, and one wheel step over either long
// list until its next frame is painted. The whole lobby shell stands on a shown stage; the link is
// the fake one fed with real frames, so splitting, unscrambling and dispatch are the client's own.
#include "ClienteConfigurado.h"
#include "ComunicacionLogicaServidor/Cifrador.h"
#include "ComunicacionLogicaServidor/Trama.h"
#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "UI/Idioma.h"
#include "UI/lobby/ContenedorJugadoresConectados.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/Lobby.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "core/mesa/MesaRules.h"
#include "core/scenes/LobbyScene.h"
#include "model/DataProvider.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <benchmark/benchmark.h>
#include <random>

namespace {

const QString CLAVE = QStringLiteral("abcdefg");
constexpr int JUGADORES = 10000;
constexpr int MESAS = 2000;

// Counts the viewport's paints and the area they covered.
class ContadorPintadas : public QObject {
public:
    int pintadas = 0;
    qint64 pixeles = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++pintadas;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) {
                pixeles += qint64(r.width()) * r.height();
                if (qEnvironmentVariableIsSet("SPEED_DEBUG"))
                    fprintf(stderr, "paint %d,%d %dx%d\n", r.x(), r.y(), r.width(), r.height());
            }
        }
        return false;
    }
};

class Raiz : public RaizJuego {
public:
    platform::View* vistaRaiz() override { return root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View* root = new platform::View(QStringLiteral("main"));
};

QByteArray trama(int numero, const QString& texto)
{
    return Trama::datos(numero, Cifrador::encriptar(texto, CLAVE));
}

// Message 4 of n players: id, nickname, state and level.
QByteArray listaJugadores(int n)
{
    std::mt19937 azar(42);
    static const char* const silabas[] = {"an", "ma", "ri", "to", "lu", "ca",
                                          "so", "Fe", "JU", "pe", "zo", "Xi"};
    QStringList partes{QStringLiteral("x4")};
    for (int i = 0; i < n; ++i) {
        QString nick;
        for (int k = 0, partesNick = 2 + int(azar() % 3); k < partesNick; ++k)
            nick += QLatin1String(silabas[azar() % std::size(silabas)]);
        partes << QString::number(100000 + i) << nick + QString::number(azar() % 100)
               << QString::number(azar() % 4) << QString::number(azar() % 5);
    }
    return trama(0, partes.join(QLatin1Char('|')));
}

// Message 12 of n four-seat tables, most of them open, up to three seated players each.
QByteArray listaMesas(int n)
{
    std::mt19937 azar(7);
    QStringList partes{QStringLiteral("x12")};
    for (int i = 0; i < n; ++i) {
        const int sentados = int(azar() % 4);
        partes << QStringLiteral("Mesa%1").arg(i, 4, 10, QLatin1Char('0')) << (azar() % 5 ? "1" : "2") << "0"
               << "-"
               << "-" << QString::number(500 * (1 + azar() % 20)) << "-"
               << "4" << QString::number(sentados) << "1" << QString::number(azar() % 5) << "0;1000";
        for (int s = 0; s < sentados; ++s)
            partes << QString::number(100000 + int(azar() % JUGADORES)) << QStringLiteral("Jugador")
                   << QString::number(s) << "";
    }
    return trama(1, partes.join(QLatin1Char('|')));
}

// A logged-in client in the lobby of a room whose lists have not come yet, on a shown stage.
struct Sala {
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    platform::Stage stage;
    Raiz raiz;
    FondoFijo* shell = nullptr;
    testkit::FactoryEnlaceFalso* factory = nullptr;
    std::unique_ptr<Juego> juego;
    ContadorPintadas pintadas;

    Sala()
    {
        testkit::configurarCliente({{"idJugadorWeb", "1"},
                                    {"nickWeb", "Ana"},
                                    {"passwordWeb", "pw"},
                                    {"salas", "1|Norte"},
                                    {"puertos", "8185"},
                                    {"idiomaWeb", "es"}});
        Idioma::getInstance().cambiarIdioma("es");
        fx.scheduler.flush();
        auto f = std::make_unique<testkit::FactoryEnlaceFalso>();
        factory = f.get();
        Factory::registerFactory(std::move(f));
        MesaRules::registerRules(Factory::crearMesaComponent());
        stage.add(raiz.root);
        shell = new FondoFijo();
        raiz.root->addChild(shell);
        shell->setName(QStringLiteral("lobby"));
        juego = std::make_unique<Juego>(raiz);
        factory->link->setKey(CLAVE);
        factory->link->inject("0", {"OK"});
        factory->link->inject("25", {"1", "900"});
        fx.scheduler.frames(2);
        stage.viewport()->installEventFilter(&pintadas);
        stage.show();
        pintar();
    }
    ~Sala()
    {
        juego.reset();
        stage.viewport()->removeEventFilter(&pintadas);
        delete raiz.root;
        JugadoresOnline::reiniciar();
        MesasOnline::reiniciar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The next frame: the scheduler's tick, then the stage's pending paint.
    void pintar()
    {
        fx.scheduler.frames(1);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Registries emptied and a new lobby scene that waits for both lists again.
    void otraVez()
    {
        juego->popScene();
        JugadoresOnline::reiniciar();
        MesasOnline::reiniciar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        juego->pushScene(Factory::crearLobbyScene());
        factory->link->clearSent();
        pintar();
    }
    LobbyScene* escena() const { return dynamic_cast<LobbyScene*>(juego->scene()); }
    ContenedorJugadoresConectados* listaJugadores() const
    {
        return shell->lobby()->listaJugadores()->contenedor();
    }
};

Sala* sala = nullptr;

void BM_LobbyListsArriveToPainted(benchmark::State& state)
{
    const QByteArray bytes = listaJugadores(JUGADORES) + listaMesas(MESAS);
    for (auto _ : state) {
        state.PauseTiming();
        sala->otraVez();
        state.ResumeTiming();
        for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024) // as the socket is read
            sala->factory->link->receiveBytes(
                QByteArrayView(bytes).sliced(at, qMin<qsizetype>(64 * 1024, bytes.size() - at)));
        sala->pintar();
    }
    const LobbyScene* e = sala->escena();
    state.counters["listed"] = e ? const_cast<LobbyScene*>(e)->listaJugadores_lista()->size() : 0;
    state.counters["frame_KB"] = double(bytes.size()) / 1024;
}
BENCHMARK(BM_LobbyListsArriveToPainted)->Unit(benchmark::kMillisecond)->Iterations(10);

// Lists filled once for the wheel steps.
void llenar()
{
    sala->otraVez();
    sala->factory->link->receiveBytes(listaJugadores(JUGADORES) + listaMesas(MESAS));
    sala->pintar();
    sala->pintar();
}

// Wheel notches down and up again over a list, each to its next painted frame.
void rueda(benchmark::State& state, platform::View* lista)
{
    const QPointF centro = lista->stageBounds().center();
    // From the list's top (notches up until one moves nothing), two notches down and two back up:
    // the table list is only a few notches long.
    for (int i = 0; i < 100; ++i) {
        const int pintadas = sala->pintadas.pintadas;
        sala->stage.pointer().wheel(centro, 3);
        sala->pintar();
        if (sala->pintadas.pintadas == pintadas)
            break;
    }
    int paso = 0;
    const int antes = sala->pintadas.pintadas;
    const qint64 pixelesAntes = sala->pintadas.pixeles;
    for (auto _ : state) {
        sala->stage.pointer().wheel(centro, (paso++ % 4) < 2 ? -3 : 3);
        sala->pintar();
    }
    const int n = sala->pintadas.pintadas - antes;
    // Every step scrolls the list, so every step paints: fewer paints measure steps that did nothing.
    if (n < state.iterations())
        state.SkipWithError("a wheel step painted nothing");
    state.counters["paints"] = double(n) / double(state.iterations());
    state.counters["painted_px"] = n ? double(sala->pintadas.pixeles - pixelesAntes) / n : 0;
}

void BM_WheelStepPlayerList(benchmark::State& state)
{
    llenar();
    rueda(state, sala->listaJugadores()->window());
}
BENCHMARK(BM_WheelStepPlayerList)->Unit(benchmark::kMicrosecond);

void BM_WheelStepTableList(benchmark::State& state)
{
    llenar();
    rueda(state, sala->shell->lobby()->contenedorMesas()->byPath(QStringLiteral("window")));
}
BENCHMARK(BM_WheelStepTableList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    {
        Sala s;
        sala = &s;
        benchmark::RunSpecifiedBenchmarks();
        sala = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
