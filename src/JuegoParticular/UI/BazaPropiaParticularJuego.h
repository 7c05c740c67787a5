#pragma once

#include "platform/View.h"

// The own hand that every family's hand extends: dealing, selection, sorting and discard. The
// factory makes it for the table area.
class BazaPropiaParticularJuego : public platform::View {
    Q_OBJECT
public:
    explicit BazaPropiaParticularJuego(platform::View* parent = nullptr);

    // The frame tells the hand how many players sit once the table is full.
    virtual void avisoListaJugadores(int cantidad);
};
