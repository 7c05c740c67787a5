#pragma once

#include "trickgame/tute/TuteGameRules.h"

// The table rules of Cabrero: three or four seats.
class CabreroGameRules : public TuteGameRules {
public:
    bool only4Mode() const override { return false; }
    bool has3Mode() const override { return true; }
    bool has5Mode() const override { return false; }
    // Points to play to, as every game whose rules do not say hands.
    QString etiquetaPuntos() const override { return MesaRules::etiquetaPuntos(); }
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
