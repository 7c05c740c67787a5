#pragma once

#include "model/Carta.h"

#include <QList>
#include <QStringList>
#include <optional>

// The Indian Rummy messages as the dealer reads them and the declaration as the hand sends it,
// every index checked.
namespace MensajesIndian {

// 1337: the indicator card [suit, value], deck "0", or none (no argument, or only empty ones).
// False for a message that is neither: it is skipped.
bool leerMuestra(const QStringList& args, std::optional<Carta>& muestra);

// 1338: [milliseconds, then per player: id, points, balance change].
struct Puntajes {
    // The countdown to the next hand: milliseconds / 1000 - 2, the fraction dropped.
    int segundos = 0;
    QStringList ids;
    QStringList puntos;
    QStringList difSaldos;
};
// False when the milliseconds are no number; incomplete triples and empty ids are dropped.
bool leerPuntajes(const QStringList& args, Puntajes& puntajes);

// The declaration: "C", then the picked card's suit, value and deck, then for each private meld
// "X" and its cards' fields. Its join is the text after 1010|C|.
QStringList cadenaDeclaracion(const Carta& carta, const QList<QList<Carta>>& juegos);
// Whether fields are a declaration as cadenaDeclaracion builds it.
bool declaracionValida(const QStringList& campos);

} // namespace MensajesIndian
