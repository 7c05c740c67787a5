/*
 * Builds closed outlines from points given as fractions of a box, which one helper maps into the
 * caller's rectangle, so a shape stretches with its box. The star instead works with angles around
 * the box's centre. Y grows downward throughout.
 */
#include "platform/SuitPaths.h"

#include <cmath>

namespace platform::SuitPaths {

namespace {
// Maps a point of the unit box into r.
QPointF at(const QRectF& r, double x, double y)
{
    // Fractions outside 0 to 1 are valid: with left 10 and width 100, x = -0.05 gives 5. Heart and
    // spade use such points only as curve controls, which pull the curve without lying on it.
    return {r.left() + x * r.width(), r.top() + y * r.height()};
}
} // namespace

QPainterPath heart(const QRectF& r)
{
    QPainterPath p;
    p.moveTo(at(r, 0.5, 0.28));
    p.cubicTo(at(r, 0.5, 0.06), at(r, 0.12, -0.02), at(r, 0.03, 0.22));
    p.cubicTo(at(r, -0.05, 0.45), at(r, 0.2, 0.7), at(r, 0.5, 1.0));
    p.cubicTo(at(r, 0.8, 0.7), at(r, 1.05, 0.45), at(r, 0.97, 0.22));
    p.cubicTo(at(r, 0.88, -0.02), at(r, 0.5, 0.06), at(r, 0.5, 0.28));
    p.closeSubpath();
    return p;
}

QPainterPath diamond(const QRectF& r)
{
    QPainterPath p;
    p.moveTo(at(r, 0.5, 0.0));
    p.quadTo(at(r, 0.68, 0.28), at(r, 0.92, 0.5));
    p.quadTo(at(r, 0.68, 0.72), at(r, 0.5, 1.0));
    p.quadTo(at(r, 0.32, 0.72), at(r, 0.08, 0.5));
    p.quadTo(at(r, 0.32, 0.28), at(r, 0.5, 0.0));
    p.closeSubpath();
    return p;
}

QPainterPath spade(const QRectF& r)
{
    QPainterPath p;
    p.moveTo(at(r, 0.5, 0.0));
    p.cubicTo(at(r, 0.62, 0.2), at(r, 1.02, 0.38), at(r, 0.98, 0.6));
    p.cubicTo(at(r, 0.95, 0.8), at(r, 0.66, 0.84), at(r, 0.54, 0.68));
    p.cubicTo(at(r, 0.56, 0.84), at(r, 0.62, 0.94), at(r, 0.72, 1.0));
    p.lineTo(at(r, 0.28, 1.0));
    p.cubicTo(at(r, 0.38, 0.94), at(r, 0.44, 0.84), at(r, 0.46, 0.68));
    p.cubicTo(at(r, 0.34, 0.84), at(r, 0.05, 0.8), at(r, 0.02, 0.6));
    p.cubicTo(at(r, -0.02, 0.38), at(r, 0.38, 0.2), at(r, 0.5, 0.0));
    p.closeSubpath();
    return p;
}

QPainterPath club(const QRectF& r)
{
    QPainterPath p;
    // The ellipses and the stem overlap; the default odd-even rule would leave the overlaps
    // unfilled.
    p.setFillRule(Qt::WindingFill);
    const double d = 0.46;
    p.addEllipse(QRectF(at(r, 0.5 - d / 2, 0.0), QSizeF(d * r.width(), d * r.height())));
    p.addEllipse(QRectF(at(r, 0.02, 0.34), QSizeF(d * r.width(), d * r.height())));
    p.addEllipse(QRectF(at(r, 0.52, 0.34), QSizeF(d * r.width(), d * r.height())));
    QPainterPath stem;
    stem.moveTo(at(r, 0.46, 0.5));
    stem.cubicTo(at(r, 0.46, 0.8), at(r, 0.4, 0.92), at(r, 0.28, 1.0));
    stem.lineTo(at(r, 0.72, 1.0));
    stem.cubicTo(at(r, 0.6, 0.92), at(r, 0.54, 0.8), at(r, 0.54, 0.5));
    stem.closeSubpath();
    p.addPath(stem);
    // Unites the parts, so a stroked outline shows no edges inside the overlaps.
    return p.simplified();
}

QPainterPath star(const QRectF& r, int points, double innerRatio)
{
    QPainterPath p;
    const QPointF c = r.center();
    const double rx = r.width() / 2, ry = r.height() / 2;
    for (int i = 0; i < points * 2; ++i) {
        // Begins at the top and advances half a tip's spacing: with 5 points, i = 1 lies at -90 +
        // 36 = -54 degrees.
        const double a = -M_PI / 2 + i * M_PI / points;
        // Even steps are tips on the box's ellipse, odd ones the notches between them.
        const double k = i % 2 ? innerRatio : 1.0;
        const QPointF pt(c.x() + std::cos(a) * rx * k, c.y() + std::sin(a) * ry * k);
        i == 0 ? p.moveTo(pt) : p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

} // namespace platform::SuitPaths
