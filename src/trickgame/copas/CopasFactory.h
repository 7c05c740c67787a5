#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Hearts ("hearts" and "copas").
class CopasFactory : public TrickGameFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
