#pragma once

#include <QRectF>

namespace platform {
class View;
}

// The gift flower and the crown of a place at the table, one drawing for the other players' seats
// and for the user's own place in the table area, so that all of them read alike.
class MarcasPuesto {
public:
    static constexpr QRectF CAJA_FLOR{0, 0, 22, 22};
    static constexpr QRectF CAJA_CORONA{0, 0, 28, 18};

    // Gives the view the flower's or the crown's picture.
    static void pintarFlor(platform::View* v);
    static void pintarCorona(platform::View* v);
};
