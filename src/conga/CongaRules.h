#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of the Conga family: points to play to, two to four seats, jokers and
// re-entries chosen at creation and shown on the tile.
class CongaRules : public MesaRules {
public:
    bool has2Mode() const override { return true; }
    bool has3Mode() const override { return true; }
    bool permiteElegirComodines() const override { return true; }
    bool permiteElegirReenganches() const override { return true; }
    bool hayParamsParticularesConga() const override { return true; }
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
