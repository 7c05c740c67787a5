#pragma once

#include "rumy/TrancaMesaRules.h"

// The table rules of Vorn: no rummy options, so the create form hides them and tiles show no badge.
class VornMesaRules : public TrancaMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return false; }
};
