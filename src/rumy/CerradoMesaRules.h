#pragma once

#include "rumy/TrancaMesaRules.h"

// The table rules of Cerrado: the rummy options, one card a turn.
class CerradoMesaRules : public TrancaMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return true; }
    bool permiteParametro2Cartas() const override { return false; }
};
