#pragma once

#include "trickgame/tute/UI/TuteBaza.h"

// The own hand of Cabrero: the Tute hand with its own played-card spots.
class CabreroBaza : public TuteBaza {
    Q_OBJECT
public:
    using TuteBaza::TuteBaza;

    double getMesaX(int puesto) const override;
    double getMesaY(int puesto) const override;
};
