#pragma once

#include "trickgame/tute/TuteGameRules.h"

// The table rules of Pocha and Podrida: four seats, a quick and a full game.
class PochaRules : public TuteGameRules {
public:
    bool only4Mode() const override { return true; }
    // Points to play to, as every game whose rules do not say hands.
    QString etiquetaPuntos() const override { return MesaRules::etiquetaPuntos(); }
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
