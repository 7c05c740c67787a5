/*
 * Turns the raw text fields of three messages into small structs, and works out the seat that
 * follows the dealer. The functions keep no state and look up no players: ids and bids stay as
 * texts for the caller to resolve.
 */
#include "trickgame/pocha/LecturaPocha.h"

#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"
#include "trickgame/tute/LecturaTute.h"

std::optional<LecturaPocha::PedidoContrato> LecturaPocha::leerPedidoContrato(const QStringList& campos)
{
    if (campos.isEmpty() || campos.first() != QLatin1String("CON"))
        return std::nullopt;
    const ArgumentosMensaje args(campos);
    return PedidoContrato{args.entero(1, LimitesDealer::MARCA), args.entero(2, LimitesDealer::MARCA)};
}

QList<LecturaPocha::Contrato> LecturaPocha::leerContratos(const QStringList& campos)
{
    QList<Contrato> r;
    // Only whole triples are read: with 7 fields the loop takes those at 0 and 3 and stops,
    // leaving the seventh out. A triple with an empty player id is skipped.
    for (int i = 0; i + 2 < campos.size(); i += 3)
        if (!campos.at(i).isEmpty())
            r << Contrato{campos.at(i), campos.at(i + 1), campos.at(i + 2)};
    if (campos.size() % 3)
        qCDebug(lcDealer) << "1022: an incomplete last triple dropped";
    return r;
}

LecturaPocha::Resultados LecturaPocha::leerResultados(const QStringList& campos)
{
    Resultados r;
    // A first field of 10000 gives 10000 / 1000 - 2 = 8 seconds.
    r.segundos = ArgumentosMensaje(campos).entero(0, LecturaTute::MILISEGUNDOS) / 1000 - 2;
    for (int i = 1; i < campos.size(); i += 2) {
        // The marker takes up a whole pair, so the field after it is skipped as well. It is tested
        // before the pair check so that a "RECO" standing last, with nothing after it, still
        // counts.
        if (campos.at(i) == QLatin1String("RECO")) {
            r.reconexion = true;
            continue;
        }
        if (i + 1 < campos.size() && !campos.at(i).isEmpty())
            r.resultados << Resultado{campos.at(i), campos.at(i + 1)};
    }
    return r;
}

std::optional<int> LecturaPocha::posicionSiguiente(int posRepartidor, int sentados)
{
    if (sentados <= 0 || posRepartidor < 0)
        return std::nullopt;
    // The remainder wraps round the table: with 4 seated, position 3 is followed by 0.
    return (posRepartidor + 1) % sentados;
}
