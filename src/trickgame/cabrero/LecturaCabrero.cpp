/*
 * Turns the flat field lists of two score messages into structs, reading the numbers through
 * ArgumentosMensaje at the same indexes as the raw fields.
 */
#include "trickgame/cabrero/LecturaCabrero.h"

#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"
#include "trickgame/tute/LecturaTute.h"

QList<LecturaCabrero::Marca> LecturaCabrero::leerPuntajeRonda(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    QList<Marca> marcas;
    // Only whole triples are read: 7 fields give i = 0 and 3, and the seventh is left over.
    for (int i = 0; i + 2 < campos.size(); i += 3) {
        if (campos.at(i).isEmpty())
            continue;
        marcas << Marca{campos.at(i), args.entero(i + 1, LimitesDealer::PUNTOS),
                        args.entero(i + 2, LimitesDealer::PUNTOS)};
    }
    if (campos.size() % 3)
        qCDebug(lcDealer) << "1012: an incomplete last triple dropped";
    return marcas;
}

LecturaCabrero::PuntajeMano LecturaCabrero::leerPuntajeMano(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    PuntajeMano p;
    p.ms = args.entero(0, LecturaTute::MILISEGUNDOS);
    qsizetype fin = campos.size();
    // The mark is cut off by shortening fin: {"5000", "a", "10", "RECO"} leaves fin = 3 and one
    // pair. A lone field is read as the pause only.
    if (fin > 1 && campos.last() == QLatin1String("RECO")) {
        p.reconexion = true;
        --fin;
    }
    for (int i = 1; i + 1 < fin; i += 2)
        if (!campos.at(i).isEmpty())
            p.puntos << Puntos{campos.at(i), args.entero(i + 1, LimitesDealer::PUNTOS)};
    return p;
}
