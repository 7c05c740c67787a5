#pragma once

#include "rumy/CanastaMesaRules.h"

// The table rules of Hand and Foot: no rummy options; the table types are hands to play; four dead
// hands (the feet), no red-three rule and an open pile of eight laid on one spot.
class HandAndFootRules : public CanastaMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return false; }
    QString etiquetaPuntos() const override;

    bool aplicaRegla3Rojo(const Carta&) const override { return false; }
    bool forzarDesplegarPozoCompleto() const override { return false; }
    bool desplieguePozoEspecial(const Carta&) const override { return false; }
    int cantMuertos() const override { return 4; }
    int pozoSize() const override { return 8; }

protected:
    void populateTipoMesa() override;
};
