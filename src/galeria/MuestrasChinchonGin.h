#pragma once

class Galeria;

// On the gallery sheet: the Conga hand laying down a valid and an invalid private meld, the
// Chinchón notice, Gin Rummy's upcard offer and its two-seat lobby tile.
class MuestrasChinchonGin {
public:
    static void mesa(Galeria& g);
};
