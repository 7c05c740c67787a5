#pragma once

#include <functional>

namespace platform {
class View;
}

// The offer of a rewarded video: the text "rewardads" with OK and Cancel, centred in the view it
// opens in. OK runs the given action, Cancel closes the offer. A plain stand-in for the message
// window of that type until the common windows are at hand.
class OfertaVideo {
public:
    static constexpr double ANCHO = 380;
    static constexpr double ALTO = 170;

    // The offer, added on top of `donde`; it leaves when removed from its parent.
    static platform::View* abrir(platform::View* donde, std::function<void()> alAceptar);
};
