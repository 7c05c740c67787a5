#pragma once

#include <QString>
#include <QStringList>

class Jugador;
class MesaScene;

// The table frame as the table scene reaches it: the lobby shell's table view (its child at
// index 1) implements this. The scene links itself as the frame's delegate before the shell sets
// the frame up, and unlinks before the frame is torn down.
class VistaMesa {
public:
    virtual ~VistaMesa() = default;

    virtual void setDelegate(MesaScene* escena) = 0;
    virtual MesaScene* delegate() const = 0;

    // Turn clocks: a turn starts for a player with its seconds, or ends.
    virtual void nuevoTurno(Jugador* jugador, int segundos) = 0;
    virtual void terminaTurno(Jugador* jugador) = 0;
    // Paused-game notices of a disconnected player, and their end.
    virtual void desconexionJugador(Jugador* jugador, int segundos) = 0;
    virtual void reconexionJugador(Jugador* jugador) = 0;
    // The fields of the match confirmation (code 70) and of its answers (code 71).
    virtual void mostrarConfirmacionPartido(const QStringList& campos) = 0;
    virtual void registrarRespuestaConfirmacionPartido(const QStringList& campos) = 0;
    // The label of a language key in the user's error balloon (the frame holds the texts).
    virtual void mostrarEtiquetaError(const QString& clave) = 0;
};
