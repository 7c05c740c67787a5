#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of the rummy games: Buraco in all its forms and every mode without rules of its
// own. The create-table form shows the rummy options and the tiles their badge.
class RumyMesaRules : public MesaRules {
public:
    bool hayParamsParticularesRummy() const override { return true; }
    bool permiteParametro2Cartas() const override { return false; }

protected:
    void populateTipoMesa() override;
};
