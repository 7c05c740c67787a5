#pragma once

#include "conga/CongaRules.h"

// The table rules of Gin Rummy: two seats only, no jokers, re-entries or Conga badge.
class GinRummyRules : public CongaRules {
public:
    bool only2Mode() const override { return true; }
    bool has2Mode() const override { return false; }
    bool has3Mode() const override { return false; }
    bool permiteElegirComodines() const override { return false; }
    bool permiteElegirReenganches() const override { return false; }
    bool hayParamsParticularesConga() const override { return false; }
    QString clipMesaMode(const Mesa& mesa) const override;
};
