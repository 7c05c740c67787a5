#pragma once

#include "conga/CongaFactory.h"

// The factory of Indian Rummy: its rules, dealer, scene and hand, the common lobby tile and the
// French card faces.
class IndianRummyFactory : public CongaFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    clipMesa* nuevoClipMesa() override;
    CartaJuego* nuevoCartaJuego() override;
};
