#pragma once

#include "JuegoParticular/FactoryComun.h"

// The factory of Conga, and the base of the other Conga-family factories: the conga dealer,
// scene, rules, hand, table area and lobby tile, and the Spanish card faces of set B.
class CongaFactory : public FactoryComun {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    platform::View* nuevoLayoutParticular() override;
    clipMesa* nuevoClipMesa() override;
    CartaJuego* nuevoCartaJuego() override;
};
