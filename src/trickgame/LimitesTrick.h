#pragma once

#include "core/net/LimitesDealer.h"

// The bounds the trick messages are held to before their numbers make sprites or delays.
namespace LimitesTrick {

// Fields of a card on the wire: suit, then value.
inline constexpr int CAMPOS_CARTA = 2;
// Cards one list may carry: a full French deck with its two jokers. More are cut.
inline constexpr int MAX_CARTAS = 54;
// The hand counts (1004, 1028) and the bids, which the games only show or compare.
inline constexpr LimitesDealer::Rango CUENTA{-1'000'000, 1'000'000};
// The winners panel and the hand scores show this long after their messages.
inline constexpr int DEMORA_GANADORES_MS = 2000;
inline constexpr int DEMORA_PUNTOS_MS = 2000;
// The hand-scores countdown is the server's seconds less this margin.
inline constexpr int MARGEN_SEGUNDOS_PUNTOS = 3;

} // namespace LimitesTrick
