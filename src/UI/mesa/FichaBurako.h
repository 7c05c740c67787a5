#pragma once

#include "UI/mesa/FichaJuego.h"

// The tile set of the rummy played with tiles: numbers 1 to 13 in four colours and the joker.
class FichaBurako : public FichaJuego {
public:
    explicit FichaBurako(platform::View* parent = nullptr)
        : FichaJuego(Baraja{platform::CardArt::Deck::Tiles, platform::CardArt::Back::Red, true, false},
                     parent)
    {
    }
};
