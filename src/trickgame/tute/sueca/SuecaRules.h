#pragma once

#include "trickgame/tute/TuteGameRules.h"

// The table rules of Sueca: no incognito tables, no chat balloons at the seats.
class SuecaRules : public TuteGameRules {
public:
    bool permitirMesasIncognito() const override { return false; }
    bool mostrarGlobosChat() const override { return false; }

protected:
    void populateTipoMesa() override;
};
