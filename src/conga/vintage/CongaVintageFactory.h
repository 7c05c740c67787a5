#pragma once

#include "conga/CongaFactory.h"

// The factory of the vintage forms of Conga and Chinchón: the vintage dealer, scene, hand and
// table area, and the Spanish card faces of set A.
class CongaVintageFactory : public CongaFactory {
protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    platform::View* nuevoLayoutParticular() override;
    CartaJuego* nuevoCartaJuego() override;
};
