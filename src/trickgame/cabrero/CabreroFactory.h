#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Cabrero: its rules, dealer, scene and hand, and the losers window as the score
// table; the Spanish cards and the Tute table area come from Tute.
class CabreroFactory : public TuteFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
