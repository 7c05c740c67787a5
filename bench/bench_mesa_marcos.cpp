// One frame of each family's table at its demo's busiest moment (the README's screenshot moment),
// painted at device pixel ratio 1 and 2, beside a plain QPainter loop that draws the same number
// of cards, texts and boxes at the same places: the ratio of the two is what the display kit
// costs above the drawing itself. CARDCLIENT_BENCH_DEMO=NAME plays only that demo.
#include "DemoDetenida.h"
#include "MainModalidades.h"
#include "UI/Main.h"
#include "platform/CardArt.h"

#include <QApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

struct Momento {
    const char* demo;
    qint64 ms;
};
// Rummy, Truco, trick-taking, Ace-Deuce and Conga.
const Momento MOMENTOS[] = {
    {"buraco", 19500}, {"truco", 9000}, {"spades", 19500}, {"acedouce", 7000}, {"conga", 23000},
};

void marco(benchmark::State& state, testkit::DemoDetenida* demo, qreal dpr)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(demo->stage().renderToImage(1.0, dpr));
}

void bucleLlano(benchmark::State& state, QList<testkit::DemoDetenida::Pieza> piezas, qreal dpr)
{
    using Pieza = testkit::DemoDetenida::Pieza;
    // One rendering of a card per size, as a plain program keeps its card images.
    QHash<QPair<int, int>, QPixmap> cartas;
    int nCartas = 0, nTextos = 0, nCajas = 0;
    for (const Pieza& p : piezas) {
        nCartas += p.tipo == Pieza::Carta;
        nTextos += p.tipo == Pieza::Texto;
        nCajas += p.tipo == Pieza::Caja;
        if (p.tipo != Pieza::Carta)
            continue;
        const QSize s = p.caja.size().toSize().expandedTo(QSize(1, 1));
        if (!cartas.contains({s.width(), s.height()}))
            cartas.insert({s.width(), s.height()},
                          platform::CardArt::facePixmap(platform::CardArt::Deck::French, "7", "C", s, dpr));
    }
    QImage img(QSize(int(750 * dpr), int(610 * dpr)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        img.fill(QColor(0x1E, 0x5C, 0x3A));
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const Pieza& pz : piezas) {
            switch (pz.tipo) {
            case Pieza::Carta: {
                const QSize s = pz.caja.size().toSize().expandedTo(QSize(1, 1));
                p.drawPixmap(pz.caja.topLeft(), cartas.value({s.width(), s.height()}));
                break;
            }
            case Pieza::Texto:
                p.setFont(pz.fuente);
                p.setPen(Qt::white);
                p.drawText(pz.caja, Qt::AlignLeft | Qt::AlignTop, pz.texto);
                break;
            case Pieza::Caja:
                p.fillRect(pz.caja, QColor(20, 30, 40, 120));
                break;
            }
        }
    }
    state.counters["cards"] = nCartas;
    state.counters["texts"] = nTextos;
    state.counters["boxes"] = nCajas;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // The executable's game-mode table, so that each demo's client plays its family.
    Main::setModalidades({MainModalidades::crearFactory, MainModalidades::nombreFactory});
    benchmark::Initialize(&argc, argv);
    const QString solo = qEnvironmentVariable("CARDCLIENT_BENCH_DEMO");
    for (const Momento& m : MOMENTOS) {
        const QString nombre = QString::fromLatin1(m.demo);
        if (!solo.isEmpty() && solo != nombre)
            continue;
        auto demo = std::make_unique<testkit::DemoDetenida>();
        QString error;
        if (!demo->llegar(nombre, m.ms, &error)) {
            fprintf(stderr, "%s: %s\n", m.demo, qPrintable(error));
            continue;
        }
        const auto piezas = demo->piezas();
        fprintf(stderr, "%s: at %lld ms\n", m.demo, (long long)m.ms);
        for (qreal dpr : {1.0, 2.0}) {
            const std::string sufijo = std::string(m.demo) + "/dpr:" + std::to_string(int(dpr));
            benchmark::RegisterBenchmark(("BM_TableFrame/" + sufijo).c_str(), marco, demo.get(), dpr)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_PlainPainterLoop/" + sufijo).c_str(), bucleLlano, piezas, dpr)
                ->Unit(benchmark::kMillisecond);
        }
        // A reporter of our own per run: the library's default one does not outlive its first run.
        benchmark::ConsoleReporter informe(benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&informe);
        benchmark::ClearRegisteredBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
