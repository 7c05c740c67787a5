#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The titled area under the user's private melds.
class MesaAuxiliarRummy : public platform::View {
    Q_OBJECT
public:
    // Clear of the pass button on its right.
    static constexpr double ANCHO = 330;
    // Deep enough to hold the labelled private melds laid out under its title (conga2).
    static constexpr double ALTO = 132;

    explicit MesaAuxiliarRummy(platform::View* parent = nullptr);
    platform::TextField* titulo() const { return titulo_; }

private:
    platform::TextField* titulo_ = nullptr;
};
