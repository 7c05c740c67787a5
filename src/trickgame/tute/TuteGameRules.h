#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Tute, and the base of Sueca, Cabrero, Pocha and Podrida: hands to play.
class TuteGameRules : public TrickGameRules {
public:
    QString etiquetaPuntos() const override;

protected:
    void populateTipoMesa() override;
};
