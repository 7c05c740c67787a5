#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of King.
class KingFactory : public TrickGameFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
