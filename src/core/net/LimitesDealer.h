#pragma once

#include "model/LimitesModelo.h"

// The shapes of the lobby messages the network dealer reads, in one place.
namespace LimitesDealer {

// A record of the table list (12): this many fields, then one group per seated player.
inline constexpr int CAMPOS_MESA = 12;
// Fields of one seated player in the table list (12) and in the reconnection seats (19).
inline constexpr int CAMPOS_SENTADO = 4;
// Fields of one player of the connected-players list (4).
inline constexpr int CAMPOS_JUGADOR_LISTA = 4;
// Fields of one entry of the weekly rankings (58, 59).
inline constexpr int CAMPOS_RANKING = 5;
// Fields of one player of a search reply (42).
inline constexpr int CAMPOS_BUSQUEDA = 2;
// The turn clock shows the server's seconds less this margin.
inline constexpr int MARGEN_SEGUNDOS_TURNO = 2;

// The range an integer from the server is held to before it is used.
struct Rango {
    int minimo;
    int maximo;
};
// A clock, in seconds: up to a day.
inline constexpr Rango SEGUNDOS{0, 24 * 3600};
// Days of a chat suspension: up to a hundred years.
inline constexpr Rango DIAS{0, 36500};
// Lives, prices and other counts.
inline constexpr Rango CUENTA{0, 1'000'000'000};
// Levels, scores and wins, which may be written negative.
inline constexpr Rango PUNTOS{-1'000'000'000, 1'000'000'000};
// A seat: no table has more than six, so a seat outside 0..5 is no seat.
inline constexpr Rango ASIENTO{0, LimitesModelo::MAX_JUGADORES_MESA - 1};
// A number compared with a few values, never computed with.
inline constexpr Rango MARCA{-1'000'000'000, 1'000'000'000};

} // namespace LimitesDealer
