#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of King: its score sheet, rules, dealer, scene and table area; the hand, the lobby
// tile and the card sprite are the trick games'.
class KingFactory : public TrickGameFactory {
protected:
    TablaPuntaje* nuevaTablaPuntaje() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
};
