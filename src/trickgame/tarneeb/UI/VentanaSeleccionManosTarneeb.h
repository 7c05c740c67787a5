#pragma once

#include "trickgame/UI/VentanaSeleccionManos.h"

// The Tarneeb bid window: bids 7 to 13 and the pass; no behaviour of its own.
class VentanaSeleccionManosTarneeb : public VentanaSeleccionManos {
    Q_OBJECT
public:
    static constexpr int MIN_BID = 7;
    static constexpr int MAX_BID = 13;

    explicit VentanaSeleccionManosTarneeb(platform::View* parent = nullptr);
};
