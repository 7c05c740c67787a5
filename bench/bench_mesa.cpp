// The table frame's hot paths: a whole redraw of the frame with six seated players and a full
// table chat, one with six running seat clocks and six balloons, and making the card sprites of a
// deal.
#include "BenchMain.h"
#include "JuegoParticular/FactoryComun.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TextMarkup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// A player in each of the frame's six seats, shown.
static std::vector<std::unique_ptr<Jugador>> sentarSeis(LayoutJuegoGral& frame)
{
    std::vector<std::unique_ptr<Jugador>> jugadores;
    for (int n = 1; n <= 6; ++n) {
        jugadores.push_back(
            std::make_unique<Jugador>(QString::number(200 + n), QStringLiteral("Jugador %1").arg(n)));
        PuestoJugador* p = frame.getPuestoAt(n);
        p->registrarDatos(jugadores.back().get());
        p->setVisible(true);
    }
    return jugadores;
}

// Six players in the six seats and 80 chat lines in a text box where the table chat lies.
static void BM_RedibujarMarcoSeisAsientos(benchmark::State& state)
{
    testkit::ServicesScope services;
    MesaRules::registerRules(std::make_unique<MesaRules>());
    Factory::registerFactory(std::make_unique<FactoryComun>());
    LayoutJuegoGral frame;
    frame.setupLayout(); // the table area with its round table
    const auto jugadores = sentarSeis(frame);
    for (int n = 1; n <= 6; ++n)
        frame.getPuestoAt(n)->setCantCartas(n % 4 + 1);
    frame.setVisible(true);
    auto* chat = new platform::TextField(QStringLiteral("lineasChat"), &frame);
    chat->setPos(8, 470);
    chat->setSize(300, 130);
    chat->setMultiline(true);
    chat->setWordWrap(true);
    for (int i = 0; i < 80; ++i)
        chat->appendHtmlText(
            QStringLiteral("<font color='#CC9900' size = '10'><b>") +
            platform::TextMarkup::escapeMarkup(QStringLiteral("Jugador %1").arg(i % 6 + 1)) +
            QStringLiteral(":</b></font> <font color='#CCCCCC' size = '11'>") +
            platform::TextMarkup::escapeMarkup(QStringLiteral("una mano más y me voy, línea %1").arg(i)) +
            QStringLiteral("</font><br>"));
    chat->scrollToEnd();
    benchmark::DoNotOptimize(platform::Stage::renderView(&frame)); // warm caches
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Stage::renderView(&frame));
    MesaRules::reiniciar();
    Factory::reiniciar();
}
BENCHMARK(BM_RedibujarMarcoSeisAsientos)->Unit(benchmark::kMillisecond);

// The frame's own seats with their clocks running and a balloon over each: one sweep step of every
// clock, then a whole redraw.
static void BM_RedibujarMarcoRelojesYGlobos(benchmark::State& state)
{
    testkit::ServicesScope services;
    platform::Services::setSound(std::make_unique<testkit::RecordingSound>()); // the clocks tick
    MesaRules::registerRules(std::make_unique<MesaRules>());
    Factory::registerFactory(std::make_unique<FactoryComun>());
    LayoutJuegoGral frame;
    frame.setupLayout();
    const auto jugadores = sentarSeis(frame);
    for (int n = 1; n <= 6; ++n) {
        PuestoJugador* p = frame.getPuestoAt(n);
        p->setCantCartas(3);
        p->turnoJugador(20);
        GloboDialogo* g = frame.globoDialogo(n);
        g->etiquetar(QStringLiteral("¿Jugamos otra mano? %1").arg(n));
        g->mostrar();
    }
    frame.setVisible(true);
    services.scheduler().advance(5000);
    benchmark::DoNotOptimize(platform::Stage::renderView(&frame));
    for (auto _ : state) {
        services.scheduler().advance(333);
        benchmark::DoNotOptimize(platform::Stage::renderView(&frame));
    }
    platform::Services::setSound(nullptr);
    MesaRules::reiniciar();
    Factory::reiniciar();
}
BENCHMARK(BM_RedibujarMarcoRelojesYGlobos)->Unit(benchmark::kMillisecond);

// 100 sprites of the French deck, each given a face.
static void BM_CrearCienCartas(benchmark::State& state)
{
    testkit::ServicesScope services;
    const Carta carta(QStringLiteral("7"), QStringLiteral("C"));
    delete new CartaFrancesa(); // the deck's shared faces are made once per run
    for (auto _ : state) {
        platform::View mano(QStringLiteral("mano"));
        for (int i = 0; i < 100; ++i) {
            auto* c = new CartaFrancesa(&mano);
            c->valorCarta(&carta);
        }
        benchmark::DoNotOptimize(mano.numChildren());
    }
}
BENCHMARK(BM_CrearCienCartas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::correrConPantalla(argc, argv);
}
