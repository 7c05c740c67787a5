#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Tute, and the base of Pocha, Podrida, Cabrero and Sueca: the Spanish deck, the
// Tute dealer, scene, hand, table area and score sheet.
class TuteFactory : public TrickGameFactory {
public:
    LectorCartas::Baraja barajaCartas() const override { return LectorCartas::Baraja::Espanola; }

protected:
    CartaJuego* nuevoCartaJuego() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
