#pragma once

#include "truco/TrucoRules.h"

// The table rules of Uruguayan Truco: the flower is always played, so it is not chosen.
class TrucoUYRules : public TrucoRules {
public:
    bool permiteElegirFlor() const override { return false; }
};
