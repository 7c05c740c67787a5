#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Tarneeb: four seats; quick, 11 and 31 points.
class TarneebRules : public TrickGameRules {
public:
    bool only4Mode() const override { return true; }

protected:
    void populateTipoMesa() override;
};
