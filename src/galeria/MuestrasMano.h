#pragma once

class Galeria;

// The gallery's table-area samples: a dealt hand with its melds, pile and stock, a disabled
// long hand with a closed pile, and the rummy score sheet.
class MuestrasMano {
public:
    static void mano(Galeria& g);
};
