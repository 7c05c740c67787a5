#pragma once

#include "rumy/RumyMesaRules.h"

// The table rules of Canasta and American Canasta: no rummy options.
class CanastaMesaRules : public RumyMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return false; }
};
