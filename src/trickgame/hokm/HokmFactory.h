#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Hokm.
class HokmFactory : public TrickGameFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
