#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Hokm: no incognito tables, no chat balloons, and a hand that builds up over
// several deals (the scene empties it at each new dealer).
class HokmRules : public TrickGameRules {
public:
    bool only4Mode() const override { return false; }
    bool resetBaza() const override { return false; }
    bool permitirMesasIncognito() const override { return false; }
    bool mostrarGlobosChat() const override { return false; }

protected:
    void populateTipoMesa() override;
};
