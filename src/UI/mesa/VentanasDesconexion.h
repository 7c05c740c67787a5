#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class Jugador;
class VentanaGrande;
namespace platform {
class View;
}

// The paused-game notices of the table frame, one per disconnection notice, oldest first. A
// notice closes and deletes itself when its countdown runs out; the list keeps each entry's
// player id with a guarded pointer, so a later reconnection or clearing never touches a freed
// notice, and an entry stays until its player's reconnection or a clearing, as before.
class VentanasDesconexion {
public:
    VentanasDesconexion() = default;
    ~VentanasDesconexion();
    VentanasDesconexion(const VentanasDesconexion&) = delete;
    VentanasDesconexion& operator=(const VentanasDesconexion&) = delete;

    // A new notice for the player with that many seconds, added on top of `contenedor`.
    VentanaGrande* desconexionJugador(platform::View* contenedor, const Jugador& jugador, int segundos);
    // Closes the player's oldest notice and drops its entry; nothing when he has none.
    void reconexionJugador(const Jugador& jugador);
    // Closes every notice and empties the list.
    void eliminarVentanasDesconexion();

    int cantidad() const { return int(ventanas_.size()); }
    // The notices still open, oldest first.
    QList<VentanaGrande*> abiertas() const;

private:
    struct Entrada {
        QString idJugador;
        QPointer<VentanaGrande> ventana;
    };
    static void cerrar(const Entrada& e);

    QList<Entrada> ventanas_;
};
