#pragma once

#include "core/Factory.h"

// The factory of Ace-Deuce; its lobby tile is the common one.
class AceDouceFactory : public Factory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
