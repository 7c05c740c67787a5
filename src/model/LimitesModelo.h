#pragma once

// Limits of the model in one place.
namespace LimitesModelo {
// A table has 2 to 6 seats; a seat count outside 0..6 from the server is not taken.
inline constexpr int MAX_JUGADORES_MESA = 6;
} // namespace LimitesModelo
