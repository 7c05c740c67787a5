#pragma once

#include "model/Carta.h"

#include <QList>
#include <QStringList>
#include <optional>

// Reads the cards of the server messages of every family: the rummy games (French deck with jokers,
// suit, value and deck copy), the Conga family with Indian Rummy and the vintage forms (Spanish and
// French decks with jokers, the deck copy sent or not), the trick games and Ace-Deuce (suit, value)
// and Truco (suit, value, the 40-card numbering). Only whole cards of the family's deck are kept: a
// trailing incomplete card, a suit letter the deck lacks, and a value or deck copy that is not one
// of the deck's are skipped, each with a debug line, so no faceless card ever reaches a hand. What a
// family's messages send besides cards (an empty slot, a trump that is no suit, a card's back) is
// declared in its format, never guessed from a broken card.
namespace LectorCartas {

// Fields of a whole card on the wire: suit, value, deck copy.
inline constexpr int CAMPOS_CARTA = 3;
// Fields of a card sent as suit and value; its deck copy is "0".
inline constexpr int CAMPOS_PAR = 2;

// A family's deck: its suits, and the values it numbers them with.
enum class Baraja {
    Francesa,          // rummy: "P", "C", "T", "D" and the joker "J", any decimal value and deck copy
    EspanolaYFrancesa, // Conga: also "O", "E", "B"
    Poker,             // "P", "C", "T", "D", 1 to 13 (Ace-Deuce)
    PokerYComodines,   // also the joker "J", 1 to 13: the trick games' French deck
    Espanola,          // "O", "C", "E", "B", 1 to 12
    Sueca,             // "P", "C", "T", "D", 1 to 7 and 10 to 12
    Truco,             // "O", "C", "E", "B" and truco_pa's "P", "T", "D", 1 to 7 and 10 to 12
    PokerYEspanola,    // a trick table whose game is not known: both suit sets and "J", 1 to 13
};

// What a family's messages send in a card's place besides a card of the deck.
enum class Extra {
    Ninguno,
    Hueco,   // a pair with the suit "N" or the value "-1" is an empty slot of a hand, kept as sent
    Triunfo, // the trump may be "J", "SIN_TRIUNFO" or "NULAS", kept as sent, with or without value
};

// How a family's messages write a card: its deck, its fields (suit, value; deck copy "0", or suit,
// value, deck copy) and what else may stand in a card's place.
struct Formato {
    Baraja baraja;
    int campos;
    Extra extra = Extra::Ninguno;
};
inline constexpr Formato RUMY{Baraja::Francesa, CAMPOS_CARTA};
inline constexpr Formato CONGA{Baraja::EspanolaYFrancesa, CAMPOS_CARTA};
inline constexpr Formato CONGA_SIN_MAZO{Baraja::EspanolaYFrancesa, CAMPOS_PAR};
inline constexpr Formato A2{Baraja::Poker, CAMPOS_PAR};
inline constexpr Formato TRUCO{Baraja::Truco, CAMPOS_PAR};
inline constexpr Formato TRUCO_REPARTO{Baraja::Truco, CAMPOS_PAR, Extra::Hueco};
// The pairs of a trick game's messages, and its trump.
constexpr Formato trick(Baraja baraja)
{
    return {baraja, CAMPOS_PAR};
}
constexpr Formato triunfo(Baraja baraja)
{
    return {baraja, CAMPOS_PAR, Extra::Triunfo};
}

bool esPalo(const QString& s, Baraja baraja);
// Plain decimal digits, a few of them: a value or deck number.
bool esDecimal(const QString& s);
// A value of the deck, written as the server writes it (no sign, no leading zero).
bool esValor(const QString& s, Baraja baraja);
// The card at i, or false when it is not a whole card of the deck (nor an extra of the format).
bool leer(const QStringList& args, qsizetype i, Carta& carta, Formato formato = RUMY);
// The card at i, or none (with a debug line naming the message) when it is not one of the deck.
std::optional<Carta> cartaEn(const QStringList& args, qsizetype i, Formato formato, const char* mensaje);
// A card that the message may show by its back (one the server does not reveal): the message
// ending before i is the back, given as none; fields at i must be a card of the deck, else false
// (with a debug line naming the message).
bool leerODorso(const QStringList& args, qsizetype i, std::optional<Carta>& carta, Formato formato,
                const char* mensaje);
// The cards from a position to the end, in list order, skipping what is not a card of the deck.
QList<Carta> leerLista(const QStringList& args, qsizetype desde, Formato formato = RUMY);
// The triples of the cards, in list order, as the requests send them.
QStringList aTexto(const QList<Carta>& cartas);

} // namespace LectorCartas
