#pragma once

#include "rumy/TrancaMesaRules.h"

// The table rules of Vorn: no rummy options, so the create form hides them and tiles show no badge;
// no red-three rule, and the pile laid out as at Cerrado tables.
class VornMesaRules : public TrancaMesaRules {
public:
    bool hayParamsParticularesRummy() const override { return false; }

    bool aplicaRegla3Rojo(const Carta&) const override { return false; }
    bool forzarDesplegarPozoCompleto() const override { return false; }
    bool desplieguePozoEspecial(const Carta&) const override { return false; }
    void setUp(LayoutParticularJuego* area) override
    {
        TrancaMesaRules::setUp(area);
        mostrarEnArea(area, "datosBuraco", false);
    }
};
