#pragma once

#include "trickgame/tute/TuteGameRules.h"

// The table rules of Cabrero: three or four seats, each player for himself, leaving unpenalised.
class CabreroGameRules : public TuteGameRules {
public:
    bool only4Mode() const override { return false; }
    bool has3Mode() const override { return true; }
    bool has5Mode() const override { return false; }
    bool penalizarAbandono() const override { return false; }
    bool porEquipos() const override { return false; }
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
