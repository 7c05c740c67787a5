#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of Ace-Deuce: leaving costs nothing, no seat-count choice (every table has six
// seats), an incomplete table is not cleared, and every tile shows the six-seat layout. There is
// no game length to choose.
class AceDouceRules : public MesaRules {
public:
    bool penalizarAbandono() const override { return false; }
    bool only4Mode() const override { return true; }
    bool limpiarMesaIncompleta() const override { return false; }
    QString clipMesaMode(const Mesa& mesa) const override;
};
