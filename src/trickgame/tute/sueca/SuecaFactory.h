#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Sueca ("sueca" and "sueca2"): the Sueca card, hand, table area, scene and rules,
// and the two-side sheet; the dealer is Tute's.
class SuecaFactory : public TuteFactory {
protected:
    CartaJuego* nuevoCartaJuego() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
