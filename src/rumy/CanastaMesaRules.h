#pragma once

#include "rumy/ConReglasCanasta.h"

// The table rules of Canasta and American Canasta: no rummy options, and the table area without
// the options badge, the colour sort and the pile count.
class CanastaMesaRules : public ConReglasCanasta<RumyMesaRules> {
public:
    bool hayParamsParticularesRummy() const override { return false; }
    void setUp(LayoutParticularJuego* area) override;
};
