#pragma once

class Galeria;

// The trick games' views on the gallery sheet: a dealt table with a trick in the middle, the bid
// and trump windows, the suit buttons, the Spades score sheet and the lobby tiles.
class MuestrasTrick {
public:
    static void mesas(Galeria& g);
};
