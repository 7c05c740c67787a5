#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Cabrero.
class CabreroFactory : public TuteFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
