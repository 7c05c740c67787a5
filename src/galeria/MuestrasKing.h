#pragma once

class Galeria;

// The King samples of the gallery sheet: the auction window, the trump window, the offer question
// and a filled score sheet.
class MuestrasKing {
public:
    static void mesas(Galeria& g);
};
