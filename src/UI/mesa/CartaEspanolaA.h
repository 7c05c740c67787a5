#pragma once

#include "UI/mesa/CartaJuego.h"

// The Spanish deck of 48 cards (1 to 12 in oros, copas, espadas and bastos), red back; with the
// joker for the games that play with one.
class CartaEspanolaA : public CartaJuego {
public:
    explicit CartaEspanolaA(platform::View* parent = nullptr, bool conComodin = false)
        : CartaJuego(
              Baraja{platform::CardArt::Deck::Spanish, platform::CardArt::Back::Red, conComodin, false},
              parent)
    {
    }
};
