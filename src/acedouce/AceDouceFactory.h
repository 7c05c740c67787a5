#pragma once

#include "JuegoParticular/FactoryComun.h"

// The factory of Ace-Deuce: its own dealer, scene, rules, hand slot and table area; the lobby
// tile, the French cards and the rest are the common ones.
class AceDouceFactory : public FactoryComun {
protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    platform::View* nuevoLayoutParticular() override;
};
