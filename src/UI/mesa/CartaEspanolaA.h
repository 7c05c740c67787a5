#pragma once

#include "UI/mesa/CartaJuego.h"

// The Spanish deck of 48 cards (1 to 12 in oros, copas, espadas and bastos), red back.
class CartaEspanolaA : public CartaJuego {
public:
    explicit CartaEspanolaA(platform::View* parent = nullptr)
        : CartaJuego(Baraja{platform::CardArt::Deck::Spanish, platform::CardArt::Back::Red, false, false},
                     parent)
    {
    }
};
