#pragma once

#include "JuegoParticular/FactoryComun.h"
#include "core/net/LectorCartas.h"

// The common base of the trick-game factories; not registered by itself. Every trick game's
// factory extends it and replaces the products that differ; none replaces the lobby tile.
class TrickGameFactory : public FactoryComun {
public:
    // The deck the game's messages name their cards from (the French deck unless a game says).
    virtual LectorCartas::Baraja barajaCartas() const { return LectorCartas::Baraja::PokerYComodines; }

protected:
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    clipMesa* nuevoClipMesa() override;
};
