#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Hokm: the two-side sheet, its rules, table area, dealer, scene and hand, and
// the French deck.
class HokmFactory : public TrickGameFactory {
protected:
    TablaPuntaje* nuevaTablaPuntaje() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    CartaJuego* nuevoCartaJuego() override;
};
