#pragma once

#include "model/Carta.h"

#include <QList>

class LayoutParticularJuego;
class Mesa;
class TablaPuntaje;
class VistaRumy;
namespace platform {
class View;
}

// What the table frame asks of the family's table area that the factory made: the frame drives
// it through these and never names the area's classes. The own-hand layer's area base implements
// it; its named views (the user's name, clock, crown, badges) the frame reaches as children.
class AreaMesa {
public:
    virtual ~AreaMesa() = default;

    virtual void setUp(Mesa* mesa) = 0;
    virtual void tearDown() = 0;
    virtual void limpiarMesa() = 0;
    virtual void limpiarPuntos() = 0;
    // A new hand with the dealt cards, or none when the frame leaves the table.
    virtual void nuevaRonda(const QList<Carta>* cartas) = 0;
    // The user's own turn clock.
    virtual void turnoJugador(int segundos) = 0;
    virtual void terminoTurnoJugador() = 0;
    virtual void mostrarRevancha(int ms) = 0;
    virtual void mostrarFlor() = 0;
    virtual void esconderFlor() = 0;
    virtual TablaPuntaje* tablaPuntaje() const = 0;
    // The own hand as a view, and the player count it is told of when a match cannot start.
    virtual platform::View* vistaBaza() const = 0;
    virtual void avisoListaJugadoresBaza(int cantidad) = 0;
    // The area as the own-hand layer's base, for the families that reach it through the frame.
    virtual LayoutParticularJuego* comoLayoutParticular() = 0;
    // The area as the rummy views, for a rummy table; none otherwise.
    virtual VistaRumy* vistaRumy() { return nullptr; }
};
