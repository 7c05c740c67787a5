#pragma once

#include "JuegoParticular/FactoryComun.h"

// The common base of the trick-game factories; not registered by itself. Every trick game's
// factory extends it and replaces the products that differ; none replaces the lobby tile.
class TrickGameFactory : public FactoryComun {
protected:
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    clipMesa* nuevoClipMesa() override;
};
