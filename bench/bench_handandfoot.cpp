// Hand and Foot late in a hand: about 500 cards lie in melds on the table, and one more meld is
// laid down and the side laid out again, as every meld of the hand does.
#include "BenchMain.h"
#include "EntornoBench.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "rumy/handandfoot/HandAndFootFactory.h"
#include "rumy/handandfoot/HandAndFootRules.h"

#include <benchmark/benchmark.h>

namespace {

// 70 melds of 7 make 490 cards before the timed meld is added.
constexpr int CARTAS_POR_JUEGO = 7;
constexpr int JUEGOS = 70;

// Takes seats from a map filled by the benchmark, in place of the base class's own answer. A
// player not in the map gets 0.
class Area : public LayoutParticularJuego {
public:
    QHash<const Jugador*, int> puestos;
    int puestoDe(Jugador* j) const override { return puestos.value(j, 0); }
};

// Ignores every play the table reports, so the benchmark needs no server behind it.
class Delegado : public RumyMesaDelegate {
public:
    void rumyMesa_exponerJuego(const QList<Carta>&) override {}
    void rumyMesa_colocarCartas(int, const QList<Carta>&) override {}
    void rumyMesa_robarPozo(int, const QList<Carta>&) override {}
    void rumyMesa_tirarCarta(const Carta*) override {}
    void rumyMesa_pasarTurno() override {}
    void rumyMesa_robarCarta() override {}
};

// A run of n cards in one suit that starts at k % 13 + 1 and wraps after 13. With k = 12 and n = 7
// the values are 13, 1, 2, 3, 4, 5, 6 in suit "C". The index as third text tells the cards of a
// meld apart.
QList<Carta> juego(int n, int k)
{
    static const char* const palos[] = {"C", "P", "D", "T"};
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number((k + i) % 13 + 1), QLatin1String(palos[k % 4]), QString::number(i));
    return r;
}

// Times one exponerJuego call on a full table. The rest of each pass, with the clock stopped, lets
// the meld settle and takes it back, so every pass starts from the same 70 melds.
void BM_NewMeldOnATableOf500Cards(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the players, the table and the delegate.
    bench::EntornoSonido entorno;
    testkit::ServicesScope& servicios = entorno.servicios;
    testkit::reiniciarCliente();
    QVariantMap vars{{"idJugadorWeb", "1"}, {"nickWeb", "Ana"}, {"passwordWeb", "pw"}, {"idiomaWeb", "es"}};
    // The start values go through validation before the options and the user are read from them.
    ParametrosInicio::validateStartVars(vars);
    Opciones::fromStartVars(vars);
    Usuario::fromStartVars(vars);
    Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
    servicios.scheduler().flush();
    Factory::registerFactory(std::make_unique<HandAndFootFactory>());
    MesaRules::registerRules(std::make_unique<HandAndFootRules>());
    Jugador yo(QStringLiteral("1"), QStringLiteral("yo")),
        rival(QStringLiteral("3"), QStringLiteral("rival"));
    Mesa mesa;
    mesa.setMaxJugadores(4);
    Delegado delegado;
    auto* area = new Area();
    area->puestos.insert(&yo, 1);
    area->puestos.insert(&rival, 3);
    servicios.stage().add(area, platform::Layer::Cards);
    area->setRumyDelegate(&delegado);
    area->setUp(&mesa);
    BazaPropiaParticularJuego* baza = area->bazaPropia();
    baza->componenteCreado();
    // The melds of the hand so far, each come to rest before the next, as they come in play.
    for (int i = 0; i < JUEGOS; ++i) {
        // Ids run from 1 to 70, and the third argument cycles through 0, 2 and 6.
        baza->exponerJuego(&rival, i + 1, i % 3 == 2 ? 6 : i % 3 * 2, juego(CARTAS_POR_JUEGO, i));
        servicios.scheduler().advance(1000);
    }
    // Ids go on from the last one laid, so the first timed meld is 71 and no id is used again
    // after its rollback.
    int n = JUEGOS;
    double tweens = 0;
    for (auto _ : state) {
        ++n;
        baza->exponerJuego(&rival, n, 0, juego(CARTAS_POR_JUEGO, n));
        state.PauseTiming();
        // Counted before the scheduler advances, while the moves just started are still there.
        tweens += platform::Tween::count();
        servicios.scheduler().advance(1000);
        baza->avisoRollback(&rival, QString::number(n));
        // The rollback gets its own time to settle, or its moves could run into the next timed
        // call.
        servicios.scheduler().advance(1000);
        state.ResumeTiming();
    }
    // Includes the meld being timed: 71 * 7 = 497.
    state.counters["cards"] = (JUEGOS + 1) * CARTAS_POR_JUEGO;
    // The moves a new meld starts: the cards that really move.
    state.counters["tweens"] = tweens / double(state.iterations());
    // Deleted by hand while the delegate, table and players it was given still exist, and before
    // the client's state is reset.
    delete area;
    testkit::reiniciarCliente();
    Configuracion::reiniciar();
}
BENCHMARK(BM_NewMeldOnATableOf500Cards)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
