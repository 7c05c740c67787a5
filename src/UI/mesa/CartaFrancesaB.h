#pragma once

#include "UI/mesa/CartaJuego.h"

// The French deck with the joker and the blue back.
class CartaFrancesaB : public CartaJuego {
public:
    explicit CartaFrancesaB(platform::View* parent = nullptr)
        : CartaJuego(Baraja{platform::CardArt::Deck::French, platform::CardArt::Back::Blue, true, false},
                     parent)
    {
    }
};
