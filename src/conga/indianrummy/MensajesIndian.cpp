/*
 * Reads and writes the field lists of the Indian Rummy messages: the indicator card, the hand
 * scores and the declaration. The readers return false when the message cannot be used, and
 * cadenaDeclaracion builds the form that declaracionValida accepts.
 */
#include "conga/indianrummy/MensajesIndian.h"

#include "conga/vintage/GruposVintage.h"
#include "platform/Log.h"

#include <cmath>

namespace {

constexpr int CAMPOS_PUNTAJE = 3;
// The countdown shown after the scores: up to a day, whatever the server writes.
constexpr double MAX_MILISEGUNDOS = 24.0 * 3600 * 1000;
constexpr int MARGEN_SEGUNDOS = 2;

bool todosVacios(const QStringList& args)
{
    for (const QString& a : args)
        if (!a.isEmpty())
            return false;
    return true;
}

} // namespace

namespace MensajesIndian {

bool leerMuestra(const QStringList& args, std::optional<Carta>& muestra)
{
    muestra.reset();
    if (todosVacios(args))
        return true;
    Carta c;
    // The message gives only the first two card fields, so "0" is supplied as the third. A missing
    // field reads as empty.
    if (!GruposVintage::leerCarta(QStringList{args.value(0), args.value(1), QStringLiteral("0")}, 0, c)) {
        qCDebug(lcFamily) << "1337 skipped: not a card";
        return false;
    }
    muestra = c;
    return true;
}

bool leerPuntajes(const QStringList& args, Puntajes& p)
{
    bool ok = false;
    const double ms = args.value(0).toDouble(&ok);
    if (!ok || !std::isfinite(ms)) {
        qCDebug(lcFamily) << "1338 skipped: no milliseconds";
        return false;
    }
    const double acotado = std::clamp(ms, 0.0, MAX_MILISEGUNDOS);
    // Clamping first keeps the value within an int. 10000 ms gives 10 - 2 = 8 seconds.
    p.segundos = int(std::trunc(acotado / 1000 - MARGEN_SEGUNDOS));
    // Field 0 is the time and each score takes three. With 8 fields, scores start at 1 and 4, and
    // the last field is left over. Results are appended, so p must come in empty.
    for (qsizetype i = 1; i + CAMPOS_PUNTAJE <= args.size(); i += CAMPOS_PUNTAJE) {
        if (args.at(i).isEmpty()) {
            qCDebug(lcFamily) << "1338: a score without a player id dropped";
            continue;
        }
        p.ids << args.at(i);
        p.puntos << args.at(i + 1);
        p.difSaldos << args.at(i + 2);
    }
    if ((args.size() - 1) % CAMPOS_PUNTAJE)
        qCDebug(lcFamily) << "1338: an incomplete score dropped";
    return true;
}

QStringList cadenaDeclaracion(const Carta& carta, const QList<QList<Carta>>& juegos)
{
    // The closing card comes first, then an "X" before each group, with three fields per card.
    QStringList campos{QStringLiteral("C"), carta.palo, carta.valor, carta.mazo};
    for (const QList<Carta>& juego : juegos) {
        campos << QStringLiteral("X");
        for (const Carta& c : juego)
            campos << c.palo << c.valor << c.mazo;
    }
    return campos;
}

bool declaracionValida(const QStringList& campos)
{
    Carta c;
    if (campos.value(0) != QLatin1StringView("C") || !GruposVintage::leerCarta(campos, 1, c))
        return false;
    // "C" and the closing card fill fields 0 to 3, so the first "X" is expected at 4. A single
    // one-card group takes the index from 4 to 5 and then to 8, the end.
    qsizetype i = 4;
    while (i < campos.size()) {
        if (campos.at(i) != QLatin1StringView("X"))
            return false;
        ++i;
        while (i < campos.size() && campos.at(i) != QLatin1StringView("X")) {
            if (!GruposVintage::leerCarta(campos, i, c))
                return false;
            i += 3;
        }
    }
    return true;
}

} // namespace MensajesIndian
