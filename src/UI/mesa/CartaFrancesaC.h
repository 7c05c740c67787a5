#pragma once

#include "UI/mesa/CartaJuego.h"

// The French deck without the joker, blue back, for the games that play none.
class CartaFrancesaC : public CartaJuego {
public:
    explicit CartaFrancesaC(platform::View* parent = nullptr)
        : CartaJuego(Baraja{platform::CardArt::Deck::French, platform::CardArt::Back::Blue, false, false},
                     parent)
    {
    }
};
