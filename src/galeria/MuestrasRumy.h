#pragma once

class Galeria;

// The rummy family's views on the gallery sheet: the two lobby tiles at two and four seats.
class MuestrasRumy {
public:
    static void mesas(Galeria& g);
};
