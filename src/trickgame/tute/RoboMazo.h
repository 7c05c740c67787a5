#pragma once

class ComunicacionEvent;
class TrickGameMesaScene;

// The card drawn from the stock that Tute and Hokm attach to a played card (1011 past its third
// field): the user's draw, another player's face-down one, or none.
class RoboMazo {
public:
    static void pasar(TrickGameMesaScene* escena, const ComunicacionEvent& e);
};
