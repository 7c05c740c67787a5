#pragma once

#include "trickgame/tarneeb/TarneebFactory.h"

// The factory of Egyptian Tarneeb: its dealer, scene and table area, the rules of the Syrian
// forms and Tarneeb's score sheet.
class EgyptFactory : public TarneebFactory {
protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
