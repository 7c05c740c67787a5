#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Pocha, and the base of Podrida: its rules, dealer, scene, table area, hand and
// results grid; the Spanish cards come from Tute.
class PochaFactory : public TuteFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
