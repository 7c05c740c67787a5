#pragma once

#include "truco/TrucoRules.h"

// The table rules of Truco of Paraguay: one length of 12, two or four seats, no flower choice.
class TrucoPARules : public TrucoRules {
public:
    bool permiteElegirFlor() const override { return false; }
    bool has6Mode() const override { return false; }

protected:
    void populateTipoMesa() override;
};
