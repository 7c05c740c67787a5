#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of Ace-Deuce: no seat-count choice; every tile shows the six-seat layout.
class AceDouceRules : public MesaRules {
public:
    bool only4Mode() const override { return true; }
    QString clipMesaMode(const Mesa& mesa) const override;
};
