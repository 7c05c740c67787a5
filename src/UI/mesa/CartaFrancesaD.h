#pragma once

#include "UI/mesa/CartaJuego.h"

// The French deck without the joker, red back.
class CartaFrancesaD : public CartaJuego {
public:
    explicit CartaFrancesaD(platform::View* parent = nullptr)
        : CartaJuego(Baraja{platform::CardArt::Deck::French, platform::CardArt::Back::Red, false, false},
                     parent)
    {
    }
};
