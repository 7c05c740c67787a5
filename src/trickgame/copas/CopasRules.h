#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Hearts: four seats, each player for himself; several turn clocks may run
// at once.
class CopasRules : public TrickGameRules {
public:
    bool only4Mode() const override { return true; }
    QString clipMesaMode(const Mesa& mesa) const override;
    bool porEquipos() const override { return false; }
    bool terminarTodosLosTurnos() const override { return false; }

protected:
    void populateTipoMesa() override;
};
