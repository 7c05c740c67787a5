#pragma once

#include <QtGlobal>

// Limits of the start settings. Start parameters come from the hosting page or from the mobile
// start-parameter service, so every list they make is bounded here.
namespace LimitesConfig {

// Most rooms (and so ports) a room list keeps; a longer list is cut with one debug line.
inline constexpr int MAX_SALAS = 1000;
// Valid game-server ports.
inline constexpr int PUERTO_MINIMO = 1;
inline constexpr int PUERTO_MAXIMO = 65535;
// The scrambler key shared with the game server: this many lower-case letters.
inline constexpr int LARGO_SEMILLA = 7;
// A parameters or deployment file is a few hundred bytes; anything far larger is not one, and no
// more than this is ever read from the path given, whatever it names.
inline constexpr qint64 MAX_BYTES_ARCHIVO = 1024 * 1024;

} // namespace LimitesConfig
