#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Sueca ("sueca" and "sueca2"): the Sueca card, hand, table area, scene and rules,
// and the two-side sheet; the dealer is Tute's.
class SuecaFactory : public TuteFactory {
public:
    // French faces over the server's 1 to 7 and 10 to 12.
    LectorCartas::Baraja barajaCartas() const override { return LectorCartas::Baraja::Sueca; }

protected:
    CartaJuego* nuevoCartaJuego() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
