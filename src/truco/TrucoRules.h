#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of Truco: game lengths 10 to 40, the flower chosen at creation, two, four or six
// seats (partners across at four, at seats 6 and 5 at six), and a side channel in the table chat.
class TrucoRules : public MesaRules {
public:
    bool permiteElegirFlor() const override { return true; }
    bool has6Mode() const override { return true; }
    QList<int> puesto_fix_6() const override { return {1, 3, 6, 2, 5, 4}; }
    bool permitirChatEquiposMesa() const override { return true; }

protected:
    void populateTipoMesa() override;
};
