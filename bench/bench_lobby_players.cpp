#include "ManualScheduler.h"
#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/ContenedorJugadoresConectados.h"
#include "core/ChatManager.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "platform/QtAssets.h"
#include "platform/Services.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// The lobby's player side with a crowded room: 10,000 players in the list model.
namespace {
std::vector<std::unique_ptr<Jugador>> sala;
DataProvider* modelo = nullptr;

void llenarSala()
{
    modelo = new DataProvider();
    for (int i = 0; i < 10000; ++i) {
        sala.push_back(std::make_unique<Jugador>(QString::number(i),
                                                 QStringLiteral("jugador%1").arg(i, 5, 10, QChar('0'))));
        sala.back()->setEstado(QString::number(i % 4));
        sala.back()->data().nivel = QString::number(i % 5);
        modelo->addItem(sala.back().get());
    }
}
} // namespace

// A model change (one full update announced): the content height and every laid-out row again.
static void BM_ListModelChange(benchmark::State& state)
{
    ContenedorJugadoresConectados lista(236, 154);
    lista.setDataProvider(modelo);
    for (auto _ : state)
        modelo->invalidate();
    lista.setDataProvider(nullptr);
}
BENCHMARK(BM_ListModelChange)->Unit(benchmark::kMicrosecond);

// One scroll step of a pass through the whole list, rows recycled on the way.
static void BM_ListScrollPass(benchmark::State& state)
{
    ContenedorJugadoresConectados lista(236, 154);
    lista.setDataProvider(modelo);
    int p = 0;
    for (auto _ : state) {
        p = (p + 7) % (22 * 10000 - 154);
        lista.doScrollTo(p);
    }
    lista.setDataProvider(nullptr);
}
BENCHMARK(BM_ListScrollPass)->Unit(benchmark::kMicrosecond);

// A public line into a chat whose area is at its limit: the oldest line leaves.
static void BM_ChatLineAtLimit(benchmark::State& state)
{
    ChatLobby chat;
    Jugador bob(QStringLiteral("1"), QStringLiteral("Bob"));
    const QString texto = QStringLiteral("una linea de chat de unos sesenta caracteres, para llenar");
    for (int i = 0; i < 200; ++i)
        ChatManager::recvChatMsg(&bob, texto, ChatManager::CHANNEL_LOBBY);
    for (auto _ : state)
        ChatManager::recvChatMsg(&bob, texto, ChatManager::CHANNEL_LOBBY);
}
BENCHMARK(BM_ChatLineAtLimit)->Unit(benchmark::kMicrosecond);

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
    delete modelo;
    sala.clear();
    return 0;
}
