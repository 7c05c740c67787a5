#pragma once

#include "trickgame/pocha/PochaFactory.h"

// The factory of Podrida: Pocha with the French deck and its own bid window and hand rows.
class PodridaFactory : public PochaFactory {
public:
    LectorCartas::Baraja barajaCartas() const override { return LectorCartas::Baraja::PokerYComodines; }

protected:
    CartaJuego* nuevoCartaJuego() override;
    platform::View* nuevoLayoutParticular() override;
};
