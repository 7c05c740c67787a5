#pragma once

#include "rumy/RumyMesaRules.h"

// The table rules of Tranca: the rummy options, and two-seat tables may draw two cards a turn.
class TrancaMesaRules : public RumyMesaRules {
public:
    bool permiteParametro2Cartas() const override { return true; }
};
