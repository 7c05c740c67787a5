#pragma once

#include <QString>
#include <QStringList>

class Jugador;
class Mesa;

// What the network dealer tells the table scene, which sets itself as this delegate in its set-up
// and clears it in its tear-down. Family dealers read it as their own family's scene.
class MesaNetDelegate {
public:
    virtual ~MesaNetDelegate() = default;

    // The table the scene shows.
    virtual Mesa* mesa() const = 0;

    // Message 26. flag 0 starts the player's turn clock with the seconds, any other value ends it.
    virtual void timerDelegate_showTurno(Jugador* jugador, int flag, int segundos) = 0;
    virtual void timerDelegate_showDesconexion(Jugador* jugador, int segundos) = 0;
    virtual void timerDelegate_showReconexion(Jugador* jugador, int segundos) = 0;
    // Messages 70 and 71, their arguments passed whole.
    virtual void mesa_confirmarPartido(const QStringList& argumentos) = 0;
    virtual void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) = 0;
    // Message 45. The target may be none.
    virtual void mesa_mostrarAnimacion(const QString& id, Jugador* emisor, Jugador* destino) = 0;
    // Message 910.
    virtual void actualizarCliente() = 0;
};
