#pragma once

#include "rumy/RumyFactory.h"

// The factory of Hand and Foot.
class HandAndFootFactory : public RumyFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
