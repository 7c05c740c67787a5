#pragma once

#include "UI/lobby/clipMesa.h"

#include <QPointF>

// The lobby tile of every trick game: no rummy badge, the versus label and the lock in the
// middle, and the seats of 2- and 4-seat tables placed so that partners face partners.
class TrickClipMesa : public clipMesa {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_VS{151.85, 35};
    static constexpr QPointF SITIO_CANDADO{156.2, 63.3};

    using clipMesa::clipMesa;

protected:
    void setupInterface() override;
};
