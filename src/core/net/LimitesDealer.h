#pragma once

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

} // namespace LimitesDealer
