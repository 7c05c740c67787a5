#pragma once

#include "trickgame/tarneeb/TarneebRules.h"

// The table rules of the Syrian, 400 and Egyptian forms of Tarneeb: Tarneeb's types and 41.
class Rules400 : public TarneebRules {
public:
    // Another seat's turn leaves the other turn clocks running.
    bool terminarTodosLosTurnos() const override { return false; }

protected:
    void populateTipoMesa() override;
};
