#pragma once

#include "model/Carta.h"

#include <QList>
#include <QStringList>

// Reads the cards of the server messages of the families that send whole cards: the rummy games
// (French deck with jokers, suit, value and deck copy) and the Conga family with Indian Rummy and
// the vintage forms (Spanish and French decks with jokers, the deck copy sent or not). Only whole
// cards of the family's deck are kept: a trailing incomplete card, a suit letter the deck lacks,
// and a value or deck copy that is not a plain decimal number are skipped, each with a debug line,
// so no faceless card ever reaches a hand.
namespace LectorCartas {

// Fields of a whole card on the wire: suit, value, deck copy.
inline constexpr int CAMPOS_CARTA = 3;

// The suits of a family's deck.
enum class Baraja {
    Francesa,          // "P", "C", "T", "D" and the joker "J"
    EspanolaYFrancesa, // also "O", "E", "B"
};

// How a family's messages write a card: its deck, and two fields (suit, value; deck copy "0") or
// three (suit, value, deck copy).
struct Formato {
    Baraja baraja;
    int campos;
};
inline constexpr Formato RUMY{Baraja::Francesa, 3};
inline constexpr Formato CONGA{Baraja::EspanolaYFrancesa, 3};
inline constexpr Formato CONGA_SIN_MAZO{Baraja::EspanolaYFrancesa, 2};

bool esPalo(const QString& s, Baraja baraja);
// Plain decimal digits, a few of them: a value or deck number.
bool esDecimal(const QString& s);
// The card at i, or false when it is not a whole card of the deck.
bool leer(const QStringList& args, qsizetype i, Carta& carta, Formato formato = RUMY);
// The cards from a position to the end, in list order, skipping what is not a card of the deck.
QList<Carta> leerLista(const QStringList& args, qsizetype desde, Formato formato = RUMY);
// The triples of the cards, in list order, as the requests send them.
QStringList aTexto(const QList<Carta>& cartas);

} // namespace LectorCartas
