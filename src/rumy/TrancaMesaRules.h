#pragma once

#include "rumy/ConReglasCanasta.h"

// The table rules of Tranca: the rummy options and the Canasta switches; two-seat tables may draw
// two cards a turn, and the table area shows the options badge and the colour sort.
class TrancaMesaRules : public ConReglasCanasta<RumyMesaRules> {
public:
    bool permiteParametro2Cartas() const override { return true; }
    void setUp(LayoutParticularJuego* area) override;
};
