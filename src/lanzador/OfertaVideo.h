#pragma once

#include <functional>

namespace platform {
class View;
}

// The offer of a rewarded video: the message window of that type, on top of the view it opens in.
// Accept runs the given action (the window closes itself); Cancel only closes it.
class OfertaVideo {
public:
    static platform::View* abrir(platform::View* donde, std::function<void()> alAceptar);
};
