#pragma once

#include "UI/mesa/CartaJuego.h"

// The Spanish deck of 40 cards (no 8 and 9), blue back; with the joker for the games that play
// with one.
class CartaEspanolaB : public CartaJuego {
public:
    explicit CartaEspanolaB(platform::View* parent = nullptr, bool conComodin = false)
        : CartaJuego(
              Baraja{platform::CardArt::Deck::Spanish, platform::CardArt::Back::Blue, conComodin, true},
              parent)
    {
    }
};
