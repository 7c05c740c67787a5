#pragma once

#include "rumy/CanastaMesaRules.h"

// The table rules of Hand and Foot: no rummy options; the table types are hands to play.
class HandAndFootRules : public CanastaMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return false; }
    QString etiquetaPuntos() const override;

protected:
    void populateTipoMesa() override;
};
