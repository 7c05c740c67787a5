#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of Truco: game lengths 10 to 40, the flower chosen at creation, two, four or six
// seats.
class TrucoRules : public MesaRules {
public:
    bool permiteElegirFlor() const override { return true; }
    bool has6Mode() const override { return true; }

protected:
    void populateTipoMesa() override;
};
