#pragma once

#include "trickgame/tute/TuteFactory.h"

// The factory of Sueca ("sueca" and "sueca2").
class SuecaFactory : public TuteFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
