#pragma once

#include "platform/View.h"

#include <QPointer>

class CartaJuego;

// The dealer's deck beside his seat: a small stack of backs with one card slot, `muestra`, that
// shows the hand's face-up card once the server names it.
class MazoMuestra : public platform::View {
    Q_OBJECT
public:
    static constexpr double LADO = 70;

    explicit MazoMuestra(platform::View* parent = nullptr);

    CartaJuego* muestra() const { return muestra_; }
    // The face-up card takes the slot's place, size, turn and depth; the old slot goes.
    void setMuestra(CartaJuego* carta);

private:
    QPointer<CartaJuego> muestra_;
};
