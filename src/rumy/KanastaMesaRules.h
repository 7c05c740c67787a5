#pragma once

#include "rumy/RumyMesaRules.h"

// The table rules of Kanasta, a Canasta of its own: no rummy options.
class KanastaMesaRules : public RumyMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return false; }
};
