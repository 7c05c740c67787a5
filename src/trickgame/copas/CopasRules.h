#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Hearts: four seats.
class CopasRules : public TrickGameRules {
public:
    bool only4Mode() const override { return true; }
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
