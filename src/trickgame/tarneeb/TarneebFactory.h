#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Tarneeb, and the base of its Syrian, Egyptian and 400 forms.
class TarneebFactory : public TrickGameFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
