#pragma once

#include "truco/TrucoFactory.h"

// The factory of Truco of Paraguay: its own dealer, scene, table area, rules and the French deck.
class TrucoPAFactory : public TrucoFactory {
protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
    CartaJuego* nuevoCartaJuego() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
