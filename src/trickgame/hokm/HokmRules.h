#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Hokm: no incognito tables.
class HokmRules : public TrickGameRules {
public:
    bool only4Mode() const override { return false; }
    bool permitirMesasIncognito() const override { return false; }

protected:
    void populateTipoMesa() override;
};
