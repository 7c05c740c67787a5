// The client's hot path when a lobby arrives: unscrambling, frame splitting, message splitting
// and dispatch of server messages.

#include "ComunicacionLogicaServidor/Cifrador.h"
#include "ComunicacionLogicaServidor/DivisorTramas.h"
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"
#include "ComunicacionLogicaServidor/Trama.h"

#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <random>

namespace {

const QString KEY = QStringLiteral("kfjqzme");

// The receive side of the link, with one listener that reads every argument as a dealer would.
class Enlace : public ManejoComunicacion {
public:
    Enlace()
    {
        semilla = KEY;
        for (const QString code : {"4", "2", "20", "1011"})
            addEventListener(code, &owner_, [this](const ComunicacionEvent& e) {
                argumentos += e.data.size();
                for (qsizetype i = 0; i < e.data.size(); ++i)
                    caracteres += e.data.vista(i).size();
            });
    }
    using ManejoComunicacion::EnviarMensaje;
    using ManejoComunicacion::mensajeRecibido;
    void EnviarMensaje(const QString&, const QStringList&) override {}
    qint64 argumentos = 0;
    qint64 caracteres = 0;

private:
    QObject owner_;
};

// Message "4": groups of player id, nickname, state and level, as the server lists a lobby.
QString listaJugadores(int jugadores)
{
    std::mt19937 rng(42);
    static const QStringList nombres{"Ana",   "Beto",  "Carla",  "Dani", "Elena", "Fede",  "Gabi",
                                     "Hugo",  "Inés",  "Juan",   "Kike", "Lola",  "Mateo", "Nora",
                                     "Óscar", "Paula", "Quique", "Rosa", "Sofía", "Tomás"};
    QStringList partes{QStringLiteral("x4")};
    for (int i = 0; i < jugadores; ++i) {
        partes << QString::number(100000 + rng() % 900000)
               << nombres[rng() % nombres.size()] + QString::number(rng() % 10000)
               << QString::number(rng() % 4) << QString::number(rng() % 5);
    }
    return partes.join(QLatin1Char('|'));
}

QByteArray trama(qint64 numero, const QString& texto)
{
    return Trama::datos(numero, Cifrador::encriptar(texto, KEY));
}

// The number of players whose scrambled list is about 200 KB.
int jugadoresPara200KB()
{
    const qsizetype porJugador = Cifrador::encriptar(listaJugadores(1000), KEY).size() / 1000;
    return int(200 * 1024 / porJugador);
}

void BM_Desencriptar200KB(benchmark::State& state)
{
    const QString payload = Cifrador::encriptar(listaJugadores(jugadoresPara200KB()), KEY);
    for (auto _ : state)
        benchmark::DoNotOptimize(Cifrador::desencriptar(payload, KEY));
    state.SetBytesProcessed(state.iterations() * payload.size());
    state.counters["payload_KB"] = double(payload.size()) / 1024;
}
BENCHMARK(BM_Desencriptar200KB)->Unit(benchmark::kMicrosecond);

void BM_Encriptar200KB(benchmark::State& state)
{
    const QString texto = listaJugadores(jugadoresPara200KB());
    for (auto _ : state)
        benchmark::DoNotOptimize(Cifrador::encriptar(texto, KEY));
    state.SetBytesProcessed(state.iterations() * texto.size() * 2);
}
BENCHMARK(BM_Encriptar200KB)->Unit(benchmark::kMicrosecond);

// A player list from the socket's bytes to the listener: split into frames, frame fields,
// unscramble, split at "|", dispatch. Arg: players, or 0 for the 200 KB list.
void BM_ListaJugadores(benchmark::State& state)
{
    const int jugadores = state.range(0) ? int(state.range(0)) : jugadoresPara200KB();
    const QByteArray bytes = trama(0, listaJugadores(jugadores));
    Enlace enlace;
    DivisorTramas divisor;
    for (auto _ : state) {
        for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024) // as the socket is read
            divisor.agregar(QByteArrayView(bytes).sliced(at, qMin<qsizetype>(64 * 1024, bytes.size() - at)));
        while (auto f = divisor.siguiente()) {
            const Trama t(*f);
            enlace.mensajeRecibido(t.bytes(3));
        }
    }
    if (enlace.argumentos != qint64(state.iterations()) * jugadores * 4)
        state.SkipWithError("not every argument arrived");
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["players"] = jugadores;
    state.counters["frame_KB"] = double(bytes.size()) / 1024;
}
BENCHMARK(BM_ListaJugadores)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

// Many small messages in one read: chat lines, table chat and game actions.
void BM_MensajesChicos(benchmark::State& state)
{
    const int mensajes = int(state.range(0));
    QByteArray bytes;
    const QStringList textos{"x2|Ana|hola, ¿alguien para una partida?", "x20|mesa12|Beto|buena jugada",
                             "x1011|3|TIRAR|7|P|0"};
    for (int i = 0; i < mensajes; ++i)
        bytes += trama(i, textos[i % textos.size()]);
    Enlace enlace;
    DivisorTramas divisor;
    for (auto _ : state) {
        divisor.agregar(bytes);
        while (auto f = divisor.siguiente()) {
            const Trama t(*f);
            enlace.mensajeRecibido(t.bytes(3));
        }
    }
    state.SetItemsProcessed(state.iterations() * mensajes);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_MensajesChicos)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("cardclient.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
