#pragma once

class Galeria;

// The lobby's table views on the gallery sheet: tiles in their layouts, the rummy badge, the
// create-table form and the small lobby notices.
class MuestrasMesas {
public:
    static void mesas(Galeria& g);
};
