#pragma once

class Galeria;

// The Ace-Deuce views on the gallery sheet: the bet controls, open and pass-only, and the pot at
// a few sizes.
class MuestrasAceDouce {
public:
    static void mesa(Galeria& g);
};
