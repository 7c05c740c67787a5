#pragma once

class Galeria;

// The vintage forms' arrangement window on the gallery sheet, to cut and to lay down, and the
// leave buttons of Indian Rummy.
class MuestrasCongaVintage {
public:
    static void ventanas(Galeria& g);
};
