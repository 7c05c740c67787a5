/*
 * Declares the creation hooks through which the shared trick-game factory gets its Spades dealer,
 * area, scene, score table and rules.
 */
#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Spades.
class SpadesFactory : public TrickGameFactory {
protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    TablaPuntaje* nuevaTablaPuntaje() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
