#pragma once

#include "trickgame/tute/TuteGameRules.h"

// The table rules of Sueca: no incognito tables.
class SuecaRules : public TuteGameRules {
public:
    bool permitirMesasIncognito() const override { return false; }
    // Points to play to, as every game whose rules do not say hands.
    QString etiquetaPuntos() const override { return MesaRules::etiquetaPuntos(); }

protected:
    void populateTipoMesa() override;
};
