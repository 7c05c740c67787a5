#pragma once

#include "trickgame/UI/VentanaSeleccionManos.h"

// The Spades bid window: bids 1 to 13 and the pass button ("nil"); no behaviour of its own.
class VentanaSeleccionManosSpades : public VentanaSeleccionManos {
    Q_OBJECT
public:
    static constexpr int MAX_BID = 13;
    static QList<int> botones();

    explicit VentanaSeleccionManosSpades(platform::View* parent = nullptr);
};
