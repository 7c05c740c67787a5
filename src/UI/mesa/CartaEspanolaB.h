#pragma once

#include "UI/mesa/CartaJuego.h"

// The Spanish deck of 40 cards (no 8 and 9), blue back.
class CartaEspanolaB : public CartaJuego {
public:
    explicit CartaEspanolaB(platform::View* parent = nullptr)
        : CartaJuego(Baraja{platform::CardArt::Deck::Spanish, platform::CardArt::Back::Blue, false, true},
                     parent)
    {
    }
};
