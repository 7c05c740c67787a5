#pragma once

class Galeria;

// The Conga family's views on the gallery sheet: the table area with its hand, stock, pile and
// cut spot, the re-entry question, the notices and badges, and the lobby tile.
class MuestrasConga {
public:
    static void mesa(Galeria& g);
};
