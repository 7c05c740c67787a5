#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Tute, and the base of Pocha, Podrida, Cabrero and Sueca.
class TuteFactory : public TrickGameFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
