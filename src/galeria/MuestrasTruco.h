#pragma once

class Galeria;

// The Truco family's views on the gallery sheet: the lobby tile at two and four seats, with and
// without the flower, and the dealer's deck holding a muestra.
class MuestrasTruco {
public:
    static void mesas(Galeria& g);
};
