#pragma once

// Limits of the lobby scene's work on what the user types.
namespace limitesLobby {

// A player search longer than this is cut: the pattern is the user's own text.
constexpr int MAX_PATRON_BUSQUEDA = 64;

} // namespace limitesLobby
