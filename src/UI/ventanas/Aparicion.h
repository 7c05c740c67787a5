#pragma once

namespace platform {
class View;
}

// The grow animation of windows on the web build: the first time the view is put on the screen,
// its place at that moment is its final place; it starts at half size, offset by (+180, +100),
// and grows back in 0.3 s. The installed app shows it at once. Later showings do not animate.
class Aparicion {
public:
    static void preparar(platform::View* ventana);
};
