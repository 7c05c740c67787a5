#pragma once

#include "truco/TrucoRules.h"

// The table rules of Truco of Paraguay: one length of 12, two or four seats, no flower choice,
// and the other seats' turn displays kept at a new turn.
class TrucoPARules : public TrucoRules {
public:
    bool permiteElegirFlor() const override { return false; }
    bool has6Mode() const override { return false; }
    // A new turn leaves the other seats' turn displays as they stand.
    bool terminarTodosLosTurnos() const override { return false; }

protected:
    void populateTipoMesa() override;
};
