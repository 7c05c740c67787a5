#pragma once

#include "model/Carta.h"

#include <QList>
#include <QStringList>

// Reads the card lists of the rummy and Conga server messages: runs of (suit, value, deck) from a
// position to the end. Only whole, well-formed cards are kept: a trailing incomplete triple, a
// suit letter that names no rummy suit, and a value or deck that is not a plain decimal number are
// dropped (each with a debug line), so no faceless card ever reaches the hand.
namespace LectorCartas {

// Fields of a card on the wire: suit, value, deck.
inline constexpr int CAMPOS_CARTA = 3;

// The card of one triple at i, or false when it is not well formed.
bool leer(const QStringList& args, qsizetype i, Carta& carta);
QList<Carta> leerLista(const QStringList& args, qsizetype desde);
// Plain decimal digits, a few of them: a value or deck number.
bool esDecimal(const QString& s);
// The triples of the cards, in list order, as the requests send them.
QStringList aTexto(const QList<Carta>& cartas);

} // namespace LectorCartas
