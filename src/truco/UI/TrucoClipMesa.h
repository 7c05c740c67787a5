#pragma once

#include "UI/lobby/clipMesa.h"

// The lobby tile of the Truco tables: the two sides face each other across the versus caption
// (at four seats seats 0 and 2 left, 1 and 3 right), and the flower mark tells a table played with
// flor, in every mode but truco_pa.
class TrucoClipMesa : public clipMesa {
    Q_OBJECT
public:
    // The seats, the versus caption, the lock and the flower stand this much right of their
    // places in a bare tile, clear of the table's name, stake and length on the left.
    static constexpr double DESPLAZAMIENTO = 125;

    using clipMesa::clipMesa;

    // A tile place moved clear of the name block.
    static QPointF lugar(double x, double y);

    void setup(Mesa* mesa) override;

protected:
    void setupInterface() override;
};
