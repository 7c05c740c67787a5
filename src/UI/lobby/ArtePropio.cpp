/*
 * Paints the hearts, crowns, stars and other marks of the user's own panel as vector shapes scaled
 * to the rectangle given. The heart and star outlines are built by two local helpers, and the
 * public functions choose colours, gradients and highlights for them. No state is kept between
 * calls, but apart from the pencil's the functions leave their pen and brush changed on the
 * painter.
 */
#include "UI/lobby/ArtePropio.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
// Two mirrored curves run from the bottom tip to the cleft at 28% of the height and back. Some
// control points lie 5% outside r, yet the curves only bend towards them: the left one is at 12.5%
// of the width at its midpoint, so the outline stays inside.
QPainterPath formaCorazon(const QRectF& r)
{
    const double w = r.width(), h = r.height();
    QPainterPath c;
    c.moveTo(r.left() + w / 2, r.top() + h * 0.95);
    c.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.05,
              r.left() + w / 2, r.top() + h * 0.28);
    c.cubicTo(r.left() + w * 0.95, r.top() - h * 0.05, r.left() + w * 1.05, r.top() + h * 0.55,
              r.left() + w / 2, r.top() + h * 0.95);
    return c;
}

// Ten points, 36 degrees apart and starting at the top, alternate between the outer radius and 45%
// of it. The radius comes from the width alone, so r should be about square.
QPainterPath formaEstrella(const QRectF& r)
{
    QPainterPath s;
    const QPointF c = r.center();
    const double ext = r.width() / 2, inte = ext * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? inte : ext;
        // A five-pointed star reaches further up than down from its centre. Lowering it by 5%
        // balances this: in a square it spans from 5% to about 95.5% of the height.
        const QPointF p(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) + r.height() * 0.05);
        // The first point must open the path with moveTo; otherwise the outline would start with a
        // line from the origin.
        i ? s.lineTo(p) : s.moveTo(p);
    }
    s.closeSubpath();
    return s;
}
} // namespace

void ArtePropio::corazon(QPainter& p, const QRectF& r, bool lleno)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath c = formaCorazon(r.adjusted(1, 1, -1, -1));
    // A missing heart is only a dim shape, so it returns before the gradient and the highlight are
    // drawn.
    if (!lleno) {
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.4));
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(c);
        return;
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0x6B, 0x6E));
    g.setColorAt(1, QColor(0xC4, 0x1C, 0x2A));
    p.setPen(QPen(QColor(0x6E, 0x0A, 0x12), 1.2));
    p.setBrush(g);
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // The translucent spot on the upper left lobe gives the heart its shine and has to come after
    // the fill.
    p.drawEllipse(
        QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.22, r.width() * 0.2, r.height() * 0.16));
}

// The outline goes round from the lower left corner through three points, the middle one highest
// at 10% of the height, and both variants share it. The plus variant adds a blue gem on the band,
// painted over the finished crown.
void ArtePropio::corona(QPainter& p, const QRectF& r, bool plus)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    QPainterPath c;
    c.moveTo(r.left() + w * 0.08, r.top() + h * 0.85);
    c.lineTo(r.left() + w * 0.02, r.top() + h * 0.25);
    c.lineTo(r.left() + w * 0.3, r.top() + h * 0.5);
    c.lineTo(r.left() + w * 0.5, r.top() + h * 0.1);
    c.lineTo(r.left() + w * 0.7, r.top() + h * 0.5);
    c.lineTo(r.left() + w * 0.98, r.top() + h * 0.25);
    c.lineTo(r.left() + w * 0.92, r.top() + h * 0.85);
    c.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xE2, 0x7A));
    g.setColorAt(1, QColor(0xD8, 0x8A, 0x10));
    p.setPen(QPen(QColor(0x7A, 0x48, 0x04), 1));
    p.setBrush(g);
    p.drawPath(c);
    if (plus) {
        p.setBrush(QColor(0x4F, 0xC3, 0xF7));
        p.setPen(QPen(QColor(0x0B, 0x4F, 0x7A), 0.8));
        p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.62), w * 0.1, w * 0.1);
    }
}

void ArtePropio::halo(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(r.center(), r.width() / 2);
    // Qt extends the first stop's colour inwards to the centre. With a width of 100 the glow is
    // even up to a radius of 30 and then fades to nothing at 50.
    g.setColorAt(0.6, QColor(0xFF, 0xC8, 0x3C, 200));
    g.setColorAt(1, QColor(0xFF, 0xC8, 0x3C, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

// The pencil is drawn lying flat around the origin, tip to the left, then turned 45 degrees
// clockwise so that the tip points to the upper left. The save and restore pair keeps the move and
// the rotation from affecting what the caller draws next.
void ArtePropio::lapiz(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(r.center());
    p.rotate(45);
    // l is the length and a the thickness. For a width of 20 they are 18 and 4.8: the tip runs
    // from -9 to -4.2, the body on to 6.12 and the eraser to 9, so the three parts meet without
    // gaps.
    const double l = r.width() * 0.9, a = r.width() * 0.24;
    p.setPen(QPen(QColor(0x3A, 0x24, 0x05), 1));
    p.setBrush(QColor(0xF2, 0xA2, 0x26));
    p.drawRect(QRectF(-l / 2 + a, -a / 2, l - a * 1.6, a));
    p.setBrush(QColor(0xE5, 0x48, 0x4D));
    p.drawRect(QRectF(l / 2 - a * 0.6, -a / 2, a * 0.6, a));
    QPainterPath punta;
    punta.moveTo(-l / 2, 0);
    punta.lineTo(-l / 2 + a, -a / 2);
    punta.lineTo(-l / 2 + a, a / 2);
    punta.closeSubpath();
    p.setBrush(QColor(0xF3, 0xD9, 0xB1));
    p.drawPath(punta);
    p.restore();
}

void ArtePropio::estrella(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xE8, 0x8A));
    g.setColorAt(1, QColor(0xE8, 0x9A, 0x10));
    p.setPen(QPen(QColor(0x7A, 0x48, 0x04), 1.2));
    p.setBrush(g);
    p.drawPath(formaEstrella(r.adjusted(1, 1, -1, -1)));
}

// Full and empty diamonds share the outline and the facet lines. The empty one replaces the
// gradient with a translucent dark fill and has fainter facets, with an alpha of 90 against 150.
void ArtePropio::diamante(QPainter& p, const QRectF& r, bool gema)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    QPainterPath d;
    d.moveTo(r.left() + w * 0.25, r.top() + h * 0.1);
    d.lineTo(r.left() + w * 0.75, r.top() + h * 0.1);
    d.lineTo(r.left() + w * 0.98, r.top() + h * 0.38);
    d.lineTo(r.left() + w * 0.5, r.top() + h * 0.95);
    d.lineTo(r.left() + w * 0.02, r.top() + h * 0.38);
    d.closeSubpath();
    if (gema) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(0xC8, 0xF4, 0xFF));
        g.setColorAt(1, QColor(0x2E, 0x9B, 0xD8));
        p.setBrush(g);
    } else {
        p.setBrush(QColor(0, 0, 0, 60));
    }
    p.setPen(QPen(QColor(0xE6, 0xF6, 0xFF), 1.5));
    p.drawPath(d);
    p.setPen(QPen(QColor(255, 255, 255, gema ? 150 : 90), 0.8));
    // The facets are a line across the widest part, at 38% of the height, and two lines from it
    // that meet at the bottom tip.
    p.drawLine(QPointF(r.left() + w * 0.02, r.top() + h * 0.38),
               QPointF(r.left() + w * 0.98, r.top() + h * 0.38));
    p.drawLine(QPointF(r.left() + w * 0.35, r.top() + h * 0.38),
               QPointF(r.left() + w * 0.5, r.top() + h * 0.95));
    p.drawLine(QPointF(r.left() + w * 0.65, r.top() + h * 0.38),
               QPointF(r.left() + w * 0.5, r.top() + h * 0.95));
}

void ArtePropio::moneda(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the gradient's centre up and left by 15% makes the light seem to come from that side.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() / 1.6);
    g.setColorAt(0, QColor(0xFF, 0xE8, 0x8A));
    g.setColorAt(1, QColor(0xD8, 0x8A, 0x10));
    p.setPen(QPen(QColor(0x7A, 0x48, 0x04), 1));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0x9C, 0x5A, 0x05), 1));
    p.setBrush(Qt::NoBrush);
    // The inner ring is inset by 22% on each side, so a coin 50 wide has a ring 28 wide. It has no
    // brush, which leaves the face visible through it.
    p.drawEllipse(r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22));
}
