#pragma once

#include "model/Carta.h"
#include "model/Mesa.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>

class BazaPropiaParticularJuego;
class MesaRedonda;

// The table area that every family's table area extends: the own hand, the score table, the
// stock and the table backdrop. The factory makes it; the table frame places it at (0, 50) and
// drives it through the operations below, which the families fill.
class LayoutParticularJuego : public platform::View {
    Q_OBJECT
public:
    explicit LayoutParticularJuego(platform::View* parent = nullptr);

    // The table shown from the frame's set-up to its tear-down.
    virtual void setUp(Mesa* mesa);
    virtual void tearDown();
    // Clears the cards and the points of the table.
    virtual void limpiarMesa();
    virtual void limpiarPuntos();
    // A new hand with the dealt cards, or none when the frame leaves the table.
    virtual void nuevaRonda(const QList<Carta>* cartas);
    // The user's own turn clock.
    virtual void turnoJugador(int segundos);
    virtual void terminoTurnoJugador();

    MesaRedonda* mesaRedonda() const { return mesaRedonda_; }
    // The own hand, once the family has placed one (its child "bazaPropia").
    BazaPropiaParticularJuego* bazaPropia() const;
    Mesa* mesa() const { return mesa_; }

private:
    MesaRedonda* mesaRedonda_ = nullptr;
    QPointer<Mesa> mesa_;
};
