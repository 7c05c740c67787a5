#pragma once

#include "platform/CardArt.h"
#include "platform/View.h"

// The card sprite: every card and tile on screen. It draws the faces of its deck; the factory
// chooses the deck (the French faces, "CartaFrancesa", by default). Made without a card, it shows
// the back.
class CartaJuego : public platform::View {
    Q_OBJECT
public:
    explicit CartaJuego(platform::CardArt::Deck mazo = platform::CardArt::Deck::French,
                        platform::View* parent = nullptr);

    platform::CardArt::Deck mazo() const { return mazo_; }

private:
    platform::CardArt::Deck mazo_;
};
