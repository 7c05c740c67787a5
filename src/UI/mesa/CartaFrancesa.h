#pragma once

#include "UI/mesa/CartaJuego.h"

// The French deck with the joker and the red back: the default card sprite.
class CartaFrancesa : public CartaJuego {
public:
    explicit CartaFrancesa(platform::View* parent = nullptr)
        : CartaJuego(Baraja{platform::CardArt::Deck::French, platform::CardArt::Back::Red, true, false},
                     parent)
    {
    }
};
