#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Spades.
class SpadesFactory : public TrickGameFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
