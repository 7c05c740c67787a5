#pragma once

class Galeria;

// The Tute family's and Hokm's own views on the gallery sheet: the score sheets, Pocha's grid,
// Cabrero's losers window, the announcement buttons, the Sueca trick number and cards.
class MuestrasTute {
public:
    static void vistas(Galeria& g);
};
