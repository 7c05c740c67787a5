#pragma once

#include "trickgame/tute/TuteGameRules.h"

// The table rules of Pocha and Podrida: four seats, a quick and a full game, no teams.
class PochaRules : public TuteGameRules {
public:
    bool only4Mode() const override { return true; }
    bool porEquipos() const override { return false; }
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
