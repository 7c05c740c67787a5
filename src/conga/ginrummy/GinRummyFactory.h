#pragma once

#include "conga/CongaFactory.h"

// The factory of Gin Rummy: the Conga set with its own rules, dealer, scene and lobby tile, and
// French cards.
class GinRummyFactory : public CongaFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    clipMesa* nuevoClipMesa() override;
    CartaJuego* nuevoCartaJuego() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
};
