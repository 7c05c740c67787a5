#pragma once

#include "trickgame/UI/VentanaSeleccionManos.h"

// The Pocha bid window: the 0 button and bids 1 to 10 (a Spanish deck of 40 among four).
class VentanaSeleccionManosPocha : public VentanaSeleccionManos {
    Q_OBJECT
public:
    static constexpr int MAX_BID = 10;
    explicit VentanaSeleccionManosPocha(platform::View* parent = nullptr);
};

// The Podrida bid window: the 0 button and bids 1 to 13 (a French deck of 52 among four).
class VentanaSeleccionManosPodrida : public VentanaSeleccionManos {
    Q_OBJECT
public:
    static constexpr int MAX_BID = 13;
    explicit VentanaSeleccionManosPodrida(platform::View* parent = nullptr);
};
