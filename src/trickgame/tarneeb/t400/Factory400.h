#pragma once

#include "trickgame/tarneeb/syrian/SyrianFactory.h"

// The factory of 400: the Syrian dealer, scene and sheet with its own table area.
class Factory400 : public SyrianFactory {
protected:
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
