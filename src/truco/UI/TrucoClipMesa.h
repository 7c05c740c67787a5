#pragma once

#include "UI/lobby/clipMesa.h"

// The lobby tile of the Truco tables: the two sides face each other across the versus caption
// (at four seats seats 0 and 2 left, 1 and 3 right), and the flower mark tells a table played with
// flor, in every mode but truco_pa.
class TrucoClipMesa : public clipMesa {
    Q_OBJECT
public:
    using clipMesa::clipMesa;

    void setup(Mesa* mesa) override;

protected:
    void setupInterface() override;
};
