#pragma once

class Galeria;

// The Hearts samples of the gallery sheet: the event clips at their telling frames.
class MuestrasCopas {
public:
    static void mesas(Galeria& g);
};
