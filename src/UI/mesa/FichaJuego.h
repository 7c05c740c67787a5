#pragma once

#include "UI/mesa/CartaJuego.h"
#include "config/Configuracion.h"

// The tile form of the sprite: the same state names as the cards, shown with the tiles deck kind.
class FichaJuego : public CartaJuego {
public:
    explicit FichaJuego(const Baraja& baraja = {platform::CardArt::Deck::Tiles, platform::CardArt::Back::Red,
                                                true, false},
                        platform::View* parent = nullptr)
        : CartaJuego(baraja, parent)
    {
    }

    void valorCarta(const Carta* carta, const QString& = {}) override
    {
        CartaJuego::valorCarta(carta, QString::fromLatin1(Configuracion::FICHAS));
    }
};
