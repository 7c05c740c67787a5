#pragma once

#include "core/Factory.h"

// The common base of the trick-game factories; not registered by itself.
class TrickGameFactory : public Factory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
