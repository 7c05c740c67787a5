/*
 * Turns the text fields of the family's messages into small structs, so that their users need not
 * know field positions. The readers keep no state: numbers go through ArgumentosMensaje with a
 * range, and cards through LectorCartas with the deck that TrickGameDealer gives. A message that
 * does not fit yields an empty result and, in several cases, a debug line.
 */
#include "trickgame/tute/LecturaTute.h"

#include "core/net/ArgumentosMensaje.h"
#include "core/net/LectorCartas.h"
#include "platform/Log.h"
#include "trickgame/TrickGameDealer.h"

using LimitesDealer::PUNTOS;

LecturaTute::Peticiones LecturaTute::leerPeticiones(const QStringList& campos)
{
    Peticiones p;
    int i = 0;
    // Without a leading "C" nothing is consumed: i stays 0 and the whole message goes to resto.
    if (!campos.isEmpty() && campos.first() == QLatin1String("C")) {
        const ArgumentosMensaje args(campos);
        i = 1;
        // C, O, 1, E, 2, TC, x gives the pairs O/1 and E/2; i stops at 5 and resto is TC, x.
        while (i < campos.size() && campos.at(i) != QLatin1String("TC")) {
            // A kind without its count is dropped.
            if (i + 1 >= campos.size() || campos.at(i + 1) == QLatin1String("TC")) {
                qCDebug(lcDealer) << "1008: announcement" << campos.at(i) << "without a count";
                // One step only, so that a "TC" right after the kind still ends the loop and stays
                // in resto.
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
    // The pairs start at field 4 and a lone last field counts for none: 9 fields give (9 - 4) / 2
    // = 2 pairs, so index 1 is the highest and reads from field 6.
    const int indice = ArgumentosMensaje(campos).entero(3, PUNTOS);
    if (indice < 0 || indice >= pares) {
        qCDebug(lcDealer) << "1011: draw index" << campos.at(3) << "outside the" << pares << "pairs, no draw";
        return r;
    }
    r.carta = LectorCartas::cartaEn(campos, 4 + 2 * qsizetype(indice),
                                    LectorCartas::trick(TrickGameDealer::baraja()), "1011 draw");
    // An unreadable card must not set hayRobo, or it would pass for a face-down draw.
    r.hayRobo = r.carta.has_value();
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
        const LectorCartas::Formato formato = LectorCartas::trick(TrickGameDealer::baraja());
        const std::optional<Carta> tomada = LectorCartas::cartaEn(campos, 3, formato, "1035 exchange");
        const std::optional<Carta> dada = LectorCartas::cartaEn(campos, 5, formato, "1035 exchange");
        if (!tomada || !dada)
            return std::nullopt;
        a.cartas << *tomada << *dada;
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
