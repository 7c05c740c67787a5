#pragma once

#include "trickgame/tarneeb/TarneebRules.h"

// The table rules of the Syrian, 400 and Egyptian forms of Tarneeb: Tarneeb's types and 41.
class Rules400 : public TarneebRules {
protected:
    void populateTipoMesa() override;
};
