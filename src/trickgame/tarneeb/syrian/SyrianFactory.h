#pragma once

#include "trickgame/tarneeb/TarneebFactory.h"

// The factory of Syrian Tarneeb, and the base of 400.
class SyrianFactory : public TarneebFactory {
protected:
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
