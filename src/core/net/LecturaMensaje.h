#pragma once

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"

#include <QList>

class Jugador;

// Reading steps every game family's dealer shares. `familia` names the game in the debug line of a
// message that is skipped ("conga", "trick", ...).
namespace LecturaMensaje {

// Fewer than n arguments: a debug line and true.
bool corto(const ComunicacionEvent& e, int n, const char* familia);

// The registry's player for a non-empty id; none (with a debug line) for an empty one.
Jugador* jugador(const QString& id, const ComunicacionEvent& e, const char* familia);

// The players of every non-empty argument in order, and whether the user is one of them.
QList<Jugador*> jugadores(const ComunicacionEvent& e, bool& usuarioGano);

} // namespace LecturaMensaje
