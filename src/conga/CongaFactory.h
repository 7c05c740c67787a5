#pragma once

#include "core/Factory.h"

// The factory of Conga, and the base of the other Conga-family factories.
class CongaFactory : public Factory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
