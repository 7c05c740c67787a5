#pragma once

class Galeria;

// Gallery samples of the user's own side of the lobby: the own-player panel, the lives
// marker and the nickname, lives and credits windows.
class MuestrasPropias {
public:
    static void ventanas(Galeria& g);
};
