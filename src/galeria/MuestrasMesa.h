#pragma once

class Galeria;

// The table frame's samples on the gallery sheet: seat views in their looks, the round table in
// each colour and the faces and backs of every deck.
class MuestrasMesa {
public:
    static void puestos(Galeria& g);
    static void mesas(Galeria& g);
    static void cartas(Galeria& g);
};
