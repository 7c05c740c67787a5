#pragma once

#include "trickgame/UI/VentanaSeleccionManos.h"

// The bid window of the Syrian and 400 forms: bids 2 to 13, each with a label and a description;
// no pass button and no behaviour of its own.
class VentanaSeleccionManos400 : public VentanaSeleccionManos {
    Q_OBJECT
public:
    static constexpr int MIN_BID = 2;
    static constexpr int MAX_BID = 13;

    explicit VentanaSeleccionManos400(platform::View* parent = nullptr);
};
