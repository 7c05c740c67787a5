#pragma once

#include "rumy/TrancaMesaRules.h"

// The table rules of Cerrado: Tranca with one card a turn, no red-three rule, and the pile laid
// out as at Buraco tables but on one spot.
class CerradoMesaRules : public TrancaMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return true; }
    bool permiteParametro2Cartas() const override { return false; }

    bool aplicaRegla3Rojo(const Carta&) const override { return false; }
    bool forzarDesplegarPozoCompleto() const override { return false; }
    bool desplieguePozoEspecial(const Carta&) const override { return false; }
};
