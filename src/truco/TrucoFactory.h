#pragma once

#include "JuegoParticular/FactoryComun.h"

// The factory of Truco ("truco_ar2", "truco_ar", "truco_bo", "truco_py", "truco_cl"), and the base
// of the other Truco factories, which replace only the products where their mode differs.
class TrucoFactory : public FactoryComun {
protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    clipMesa* nuevoClipMesa() override;
    // The Spanish deck.
    CartaJuego* nuevoCartaJuego() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
