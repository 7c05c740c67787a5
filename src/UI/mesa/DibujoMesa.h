#pragma once

#include <QRectF>
#include <QString>

class QPainter;
namespace platform {
class View;
}

// Drawings that the small table views share.
class DibujoMesa {
public:
    // A dark plate with an amber edge, the face of the counters and markers beside the seats.
    static void placa(QPainter& p, const QRectF& r, double radio);
    // The same as the view's own content inside `caja` (radius: half the height when negative).
    static void pintarPlaca(platform::View* v, const QRectF& caja, const QString& clave, double radio = -1);
};
