#pragma once

#include "UI/lobby/clipMesa.h"

#include <QHash>
#include <QPointF>
#include <QPointer>

// What the two rummy lobby tiles share: at tables of two or four seats the teams face each other
// across the versus caption (seats 0 and 2 on its left, 1 and 3 on its right), and the whole seat
// block may move right by a step. Places are taken from the layout's own places, remembered the
// first time, so a tile set up again and again as the list scrolls never drifts.
class ClipMesaRumyBase : public clipMesa {
    Q_OBJECT
public:
    using clipMesa::clipMesa;

protected:
    void colocarEquipos(double desplazamiento);

private:
    // The layout's own place of a part of the current state.
    QPointF origen(platform::View* parte);
    QHash<platform::View*, QPointF> origenes_;
};
