#pragma once

#include "rumy/RumyFactory.h"

// The factory of Burako, the rummy game played with tiles.
class BurakoFactory : public RumyFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
