#pragma once

#include "trickgame/tarneeb/syrian/SyrianFactory.h"

// The factory of 400.
class Factory400 : public SyrianFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
