// The rummy dealer from the decoded message to the scene's call: a Canasta discard pile of 108
// cards (1007 "P") and cards added to a 20-card meld (1015). The scene here only counts the cards
// it gets, so the figure is the dealer's share of the message-to-views path.
#include "BenchMain.h"
#include "FakeLink.h"
#include "RecordingDelegates.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyDelegate.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One object serves as both base interfaces, so a single pointer can be handed to the dealer. The
// empty overrides are there because the class has to be concrete, and they add next to nothing to
// the measured time.
class Sumidero : public testkit::RecordingDelegates, public RumyDelegate {
public:
    // Running total over the whole benchmark; nothing resets it between iterations.
    qsizetype cartas = 0;
    void rumy_repartirCartas(const QList<Carta>&) override {}
    void rumy_hayGanadores(const QList<Jugador*>&, bool, bool) override {}
    void rumy_hayRepartidor() override {}
    void rumy_numeroCartasJugador(Jugador*, int) override {}
    void rumy_resultadoMano(int, int, const QList<int>&) override {}
    void rumy_resultadoManoTotalPartido(int, int, const QList<int>&, int) override {}
    void rumy_cartasRestantesMazo(int) override {}
    void rumy_llevaMuerto(Jugador*) override {}
    void rumy_habilitarPeticiones(const QStringList&) override {}
    void rumy_robarCartas(const QList<Carta>&) override {}
    void rumy_otroRobaCartas(Jugador*, int) override {}
    void rumy_robarPozo(Jugador*, const QList<Carta>&) override {}
    void rumy_tirarCarta(Jugador*, const Carta&) override {}
    void rumy_cartasPozo(const QList<Carta>& c) override { cartas += c.size(); }
    void rumy_muertoRobado(const QList<Carta>&) override {}
    void rumy_cantidadMuertos(int) override {}
    void rumy_puntajeActualMano(int, int) override {}
    void rumy_puntajeTotalMano(int, int) override {}
    void rumy_bajadaMinima(int, int) override {}
    void rumy_rollback(Jugador*, const QString&) override {}
    void rumy_colocarCartas(Jugador*, int, int, const QList<Carta>& c, const QList<bool>&) override
    {
        cartas += c.size();
    }
    void rumy_exponerJuego(Jugador*, int, int, const QList<Carta>&) override {}
    void error_accionError(const QString&, const QString&) override {}
    void error_tirarCartaError(const QString&, const QString&) override {}
    void error_exponerJuego(const QString&, const QString&) override {}
    void error_ColocarCarta(const QString&, const QString&) override {}
};

// `link` is a borrowed pointer: ownership passes to the dealer's constructor, so use it only while
// `dealer` is alive.
struct Banco {
    testkit::FakeLink* link = nullptr;
    std::unique_ptr<RumyDealer> dealer;
    Sumidero escena;

    Banco()
    {
        auto l = std::make_unique<testkit::FakeLink>();
        // Taken before the move below, which leaves `l` null.
        link = l.get();
        dealer = std::make_unique<RumyDealer>(std::move(l));
        dealer->setMesaDelegate(&escena);
        dealer->setUpRumy();
    }
};

const char* const PALOS[] = {"P", "C", "T", "D"};

void BM_PozoCanasta108(benchmark::State& state)
{
    Banco b;
    QStringList args{"P", "108"};
    // Three strings per card after the two leading ones, 326 in all. As 4 and 13 share no factor,
    // each run of 52 holds every suit and number pair once, and i / 52 numbers the run: i = 107
    // gives "D", "4", "2".
    for (int i = 0; i < 108; ++i)
        args << PALOS[i % 4] << QString::number(1 + i % 13) << QString::number(i / 52);
    // The arguments are built once outside the loop, so only the injection is timed. An iteration
    // is one whole message, not one card.
    for (auto _ : state)
        b.link->inject("1007", args);
    // Uses the total, so the counting can't be optimised away.
    benchmark::DoNotOptimize(b.escena.cartas);
}
BENCHMARK(BM_PozoCanasta108)->Unit(benchmark::kMicrosecond);

void BM_ColocarEnJuego20(benchmark::State& state)
{
    Banco b;
    QStringList args{"201", "7", "2"};
    // Four strings per card after the three leading ones, 83 in all. The third goes from 0 to 1 at
    // i = 13, where the numbers start again at 1, and the fourth is "1" just for the last card: i
    // = 19 gives "C", "7", "1", "1".
    for (int i = 0; i < 20; ++i)
        args << "C" << QString::number(1 + i % 13) << QString::number(i / 13) << (i == 19 ? "1" : "0");
    // The same dealer gets the same cards each time, so any state it keeps carries over between
    // iterations.
    for (auto _ : state)
        b.link->inject("1015", args);
    benchmark::DoNotOptimize(b.escena.cartas);
}
BENCHMARK(BM_ColocarEnJuego20)->Unit(benchmark::kMicrosecond);

} // namespace

// The BENCHMARK lines have registered both functions during static initialisation, before this
// runs.
int main(int argc, char** argv)
{
    return bench::correrSinPantalla(argc, argv);
}
