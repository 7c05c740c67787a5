#pragma once

class Galeria;

// The gallery samples of the lobby: the shell at its lobby view and at a table's lobby view, its
// options panel and language picker, and the lobby's own windows.
class MuestrasLobby {
public:
    static void lobby(Galeria& g);
};
