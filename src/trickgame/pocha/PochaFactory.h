#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Pocha, and the base of Podrida.
class PochaFactory : public TuteFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
