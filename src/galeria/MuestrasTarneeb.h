#pragma once

class Galeria;

// The Tarneeb samples of the gallery sheet: the bid windows of the four forms, the Egyptian bid
// window and both score sheets, filled.
class MuestrasTarneeb {
public:
    static void mesas(Galeria& g);
};
