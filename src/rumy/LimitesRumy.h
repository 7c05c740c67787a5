#pragma once

#include "core/net/LectorCartas.h"
#include "core/net/LimitesDealer.h"

// The bounds the rummy messages are held to before their numbers make sprites or delays.
namespace LimitesRumy {

// Fields of a card on the wire (suit, value, deck), and of an added card (plus the new flag).
inline constexpr int CAMPOS_CARTA = LectorCartas::CAMPOS_CARTA;
inline constexpr int CAMPOS_CARTA_COLOCADA = 4;
// Items of one side's hand results (1026): the rows of the score sheet.
inline constexpr int ITEMS_RESULTADO = 10;
// Cards another player draws at once: more would only flood the stock with sprites.
inline constexpr LimitesDealer::Rango CARTAS_ROBADAS{0, 30};
// Cards in one player's hand (1017) and in the stock (1013): two full decks with jokers, twice.
inline constexpr LimitesDealer::Rango CARTAS_MANO{0, 216};
// Dead hands on the table (1027).
inline constexpr LimitesDealer::Rango MUERTOS{0, 4};
// Option index of the cards drawn per turn and of the open pile in a table's params.
inline constexpr int OPCION_CARTAS_POR_TURNO = 5;
inline constexpr int OPCION_POZO_ABIERTO = 4;

} // namespace LimitesRumy
