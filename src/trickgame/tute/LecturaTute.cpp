#include "trickgame/tute/LecturaTute.h"

#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"

using LimitesDealer::PUNTOS;

LecturaTute::Peticiones LecturaTute::leerPeticiones(const QStringList& campos)
{
    Peticiones p;
    int i = 0;
    if (!campos.isEmpty() && campos.first() == QLatin1String("C")) {
        const ArgumentosMensaje args(campos);
        i = 1;
        while (i < campos.size() && campos.at(i) != QLatin1String("TC")) {
            // A kind without its count is dropped.
            if (i + 1 >= campos.size() || campos.at(i + 1) == QLatin1String("TC")) {
                qCDebug(lcDealer) << "1008: announcement" << campos.at(i) << "without a count";
                ++i;
                continue;
            }
            p.cantos << Canto{campos.at(i), args.entero(i + 1, LimitesDealer::MARCA)};
            i += 2;
        }
    }
    p.resto = campos.mid(i);
    return p;
}

LecturaTute::Robo LecturaTute::leerRobo(const QStringList& campos)
{
    Robo r;
    if (campos.size() <= 3)
        return r;
    if (campos.at(3) == QLatin1String("X")) {
        r.hayRobo = true;
        return r;
    }
    // A text that is no number reads 0, as every number of these messages.
    const qsizetype pares = (campos.size() - 4) / 2;
    const int indice = ArgumentosMensaje(campos).entero(3, PUNTOS);
    if (indice < 0 || indice >= pares) {
        qCDebug(lcDealer) << "1011: draw index" << campos.at(3) << "outside the" << pares << "pairs, no draw";
        return r;
    }
    r.hayRobo = true;
    r.carta = Carta(campos.at(5 + 2 * indice), campos.at(4 + 2 * indice));
    return r;
}

std::optional<LecturaTute::AvisoCanto> LecturaTute::leerCanto(const QStringList& campos)
{
    if (!campos.isEmpty() && campos.first() == QLatin1String("RELEASE"))
        return std::nullopt;
    if (campos.size() < 3 || campos.at(1).isEmpty()) {
        qCDebug(lcDealer) << "1035 skipped: no announcer or kind";
        return std::nullopt;
    }
    AvisoCanto a{campos.at(1), campos.at(2), {}};
    if (a.tipo == QLatin1String("M")) {
        if (campos.size() < 7) {
            qCDebug(lcDealer) << "1035 exchange skipped: without its two cards";
            return std::nullopt;
        }
        a.cartas << Carta(campos.at(4), campos.at(3)) << Carta(campos.at(6), campos.at(5));
    }
    return a;
}

LecturaTute::PuntosRonda LecturaTute::leerPuntosRonda(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    return {args.entero(1, PUNTOS), args.entero(2, PUNTOS), args.entero(4, PUNTOS), args.entero(5, PUNTOS)};
}

LecturaTute::ManosGanadas LecturaTute::leerManosGanadas(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    return {args.entero(0, MILISEGUNDOS), args.entero(2, PUNTOS), args.entero(4, PUNTOS)};
}
