#pragma once

#include "truco/TrucoRules.h"

// The table rules of Venezuelan Truco: lengths 12, 24 and 32, two or four seats, no flower choice.
class TrucoVERules : public TrucoRules {
public:
    bool has6Mode() const override { return false; }
    bool permiteElegirFlor() const override { return false; }

protected:
    void populateTipoMesa() override;
};
