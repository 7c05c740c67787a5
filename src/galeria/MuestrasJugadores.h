#pragma once

class Galeria;

// The gallery samples of the lobby's player side: the player list, the rows, the advanced search,
// the profile card and the report form.
class MuestrasJugadores {
public:
    static void jugadores(Galeria& g);
};
