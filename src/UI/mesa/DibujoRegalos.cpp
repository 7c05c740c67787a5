/*
 * Draws gifts as vector shapes scaled to the box given: dibujar picks the helper by gift name and
 * keeps the caller's painter state unchanged around it. The helpers place points as fractions of
 * the box through en, and take pen widths and ellipse radii from its width, so the parts fit
 * together as laid out in a square box. Later shapes cover earlier ones and use the pen and brush
 * last set, so the order of the calls matters.
 */
#include "UI/mesa/DibujoRegalos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
// In a box from -32 to 32 both ways, the fractions 0.5 and 0.36 give the point (0, -8.96).
QPointF en(const QRectF& r, double fx, double fy)
{
    return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy);
}

// Faces right. Body and head come first, then the beak, which overlaps the head, and last the eye
// and the wing, which have no outline.
void pato(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    p.setPen(QPen(QColor(0xA8, 0x6E, 0x00), w * 0.025));
    // Head and body share this brush. The gradient is centred in the body, so the head's centre
    // lies about two thirds of the way to the darker colour.
    QRadialGradient g(en(r, 0.4, 0.55), w * 0.5);
    g.setColorAt(0, QColor(0xFF, 0xF2, 0x7A));
    g.setColorAt(1, QColor(0xF2, 0xB8, 0x1C));
    p.setBrush(g);
    QPainterPath cuerpo;
    cuerpo.moveTo(en(r, 0.12, 0.62));
    cuerpo.cubicTo(en(r, 0.1, 0.95), en(r, 0.85, 0.98), en(r, 0.9, 0.66));
    cuerpo.cubicTo(en(r, 0.92, 0.5), en(r, 0.7, 0.48), en(r, 0.55, 0.56));
    cuerpo.lineTo(en(r, 0.12, 0.5));
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
    p.drawEllipse(en(r, 0.66, 0.34), w * 0.2, w * 0.19);
    p.setBrush(QColor(0xFF, 0x8A, 0x1E));
    QPainterPath pico;
    pico.moveTo(en(r, 0.8, 0.33));
    pico.lineTo(en(r, 0.99, 0.38));
    pico.lineTo(en(r, 0.8, 0.44));
    pico.closeSubpath();
    p.drawPath(pico);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x22, 0x2C));
    p.drawEllipse(en(r, 0.7, 0.3), w * 0.035, w * 0.035);
    p.setBrush(QColor(0xE8, 0xA2, 0x10));
    p.drawEllipse(en(r, 0.45, 0.72), w * 0.18, w * 0.1);
}

void taza(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), w * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The handle is a whole ring drawn before the cup, whose body then hides its left part.
    p.drawEllipse(en(r, 0.78, 0.6), w * 0.12, w * 0.12);
    QLinearGradient g(en(r, 0.15, 0), en(r, 0.8, 0));
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xC8, 0xD0, 0xDA));
    p.setBrush(g);
    QPainterPath cuerpo;
    cuerpo.moveTo(en(r, 0.14, 0.4));
    cuerpo.lineTo(en(r, 0.8, 0.4));
    // The two curves mirror each other about x = 0.47, where the surface of the drink, the saucer
    // and the middle wisp of steam are centred too.
    cuerpo.cubicTo(en(r, 0.8, 0.78), en(r, 0.68, 0.88), en(r, 0.47, 0.88));
    cuerpo.cubicTo(en(r, 0.26, 0.88), en(r, 0.14, 0.78), en(r, 0.14, 0.4));
    p.drawPath(cuerpo);
    p.setBrush(QColor(0x6B, 0x3E, 0x1E));
    // Half-width 0.31 against the cup's 0.33 leaves a thin pale rim at both sides.
    p.drawEllipse(en(r, 0.47, 0.41), w * 0.31, w * 0.06);
    p.setBrush(QColor(0xE6, 0xEA, 0xEE));
    // Drawn after the cup so that it covers the cup's foot.
    p.drawEllipse(en(r, 0.47, 0.93), w * 0.42, w * 0.06);
    p.setPen(QPen(QColor(255, 255, 255, 190), w * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath vapor;
        const double x = 0.32 + i * 0.15;
        vapor.moveTo(en(r, x, 0.3));
        // The control points lie on opposite sides of x, which bends each wisp into an S.
        vapor.cubicTo(en(r, x - 0.07, 0.22), en(r, x + 0.07, 0.14), en(r, x, 0.05));
        p.drawPath(vapor);
    }
}

void pizza(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    QPainterPath porcion;
    porcion.moveTo(en(r, 0.5, 0.96));
    porcion.lineTo(en(r, 0.08, 0.2));
    porcion.quadTo(en(r, 0.5, 0.02), en(r, 0.92, 0.2));
    porcion.closeSubpath();
    p.setPen(QPen(QColor(0xA8, 0x5A, 0x12), w * 0.025));
    p.setBrush(QColor(0xFF, 0xCB, 0x4C));
    p.drawPath(porcion);
    QPainterPath borde;
    borde.moveTo(en(r, 0.08, 0.2));
    borde.quadTo(en(r, 0.5, 0.02), en(r, 0.92, 0.2));
    p.setPen(QPen(QColor(0xD0, 0x86, 0x2C), w * 0.1, Qt::SolidLine, Qt::RoundCap));
    // The brush is still the slice's yellow, so the fill under this open curve blends in and only
    // the thick stroke shows as crust.
    p.drawPath(borde);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x2A, 0x22));
    // The slice narrows toward its tip, so the discs must keep clear of its sides: at height 0.52
    // the left side is at about 0.26 and the disc there begins at 0.295.
    for (const QPointF& c : {en(r, 0.4, 0.34), en(r, 0.62, 0.38), en(r, 0.5, 0.6), en(r, 0.36, 0.52)})
        p.drawEllipse(c, w * 0.065, w * 0.065);
    p.setBrush(QColor(0x3E, 0x9A, 0x3A));
    p.drawEllipse(en(r, 0.55, 0.5), w * 0.03, w * 0.02);
    p.drawEllipse(en(r, 0.45, 0.75), w * 0.03, w * 0.02);
}

void mano(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    p.setPen(QPen(QColor(0x9A, 0x5E, 0x36), w * 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF6, 0xC8, 0x9A));
    // Four fingers, a thumb and the palm.
    for (int i = 0; i < 4; ++i) {
        const double x = 0.3 + i * 0.135;
        // The outer two fingers start lower, but all four end at 0.55, below the palm's top edge
        // at 0.42, so the palm drawn later hides their ends.
        const double arriba = i == 0 || i == 3 ? 0.2 : 0.1;
        p.drawRoundedRect(QRectF(en(r, x - 0.055, arriba), QSizeF(w * 0.11, r.height() * (0.55 - arriba))),
                          w * 0.05, w * 0.05);
    }
    // The thumb is drawn in turned coordinates with the origin near its base, so it tilts up and
    // to the left about that point; without the restore, the palm and the rays would be shifted
    // and turned too.
    p.save();
    p.translate(en(r, 0.2, 0.58));
    p.rotate(-40);
    p.drawRoundedRect(QRectF(-w * 0.05, -w * 0.2, w * 0.1, w * 0.26), w * 0.05, w * 0.05);
    p.restore();
    p.drawRoundedRect(QRectF(en(r, 0.24, 0.42), QSizeF(w * 0.54, r.height() * 0.48)), w * 0.16, w * 0.16);
    p.setPen(QPen(QColor(0xFF, 0xE2, 0x6A), w * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(en(r, 0.05, 0.12), en(r, 0.14, 0.2));
    p.drawLine(en(r, 0.95, 0.12), en(r, 0.86, 0.2));
    p.drawLine(en(r, 0.5, 0.0), en(r, 0.5, 0.05));
}

// Faces right, with the nose at 0.96 and the tail's tip at 0.02. ClipAnimacion counts on this when
// it mirrors the figure for a leftward run.
void perro(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    const QColor pelo(0xB0, 0x70, 0x3A);
    const QColor oscuro(0x6A, 0x3E, 0x1A);
    p.setPen(QPen(oscuro, w * 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pelo);
    // Body, legs and tail, then the head with a floppy ear.
    p.drawRoundedRect(QRectF(en(r, 0.12, 0.48), QSizeF(w * 0.56, r.height() * 0.26)), w * 0.12, w * 0.12);
    // The legs begin at 0.66, above the body's lower edge at 0.74, so no gap shows between them.
    for (double x : {0.18, 0.3, 0.52, 0.62})
        p.drawRoundedRect(QRectF(en(r, x, 0.66), QSizeF(w * 0.07, r.height() * 0.24)), w * 0.03, w * 0.03);
    p.drawLine(en(r, 0.13, 0.54), en(r, 0.02, 0.36));
    p.drawEllipse(en(r, 0.74, 0.4), w * 0.19, w * 0.17);
    p.setBrush(QColor(0xE8, 0xC8, 0x9E));
    p.drawEllipse(en(r, 0.88, 0.46), w * 0.1, w * 0.08);
    p.setBrush(oscuro);
    p.drawEllipse(en(r, 0.62, 0.4), w * 0.07, w * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x22, 0x2C));
    p.drawEllipse(en(r, 0.78, 0.34), w * 0.03, w * 0.03);
    p.drawEllipse(en(r, 0.96, 0.43), w * 0.035, w * 0.03);
    p.setBrush(QColor(0xE5, 0x48, 0x4D));
    // The collar goes on last, over the place where head, ear and body meet.
    p.drawRect(QRectF(en(r, 0.6, 0.52), QSizeF(w * 0.14, r.height() * 0.05)));
}

void flor(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    p.setPen(QPen(QColor(0x2E, 0x8A, 0x3A), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    // The stem starts inside the flower head, and the petals drawn later cover its upper end.
    p.drawLine(en(r, 0.5, 0.5), en(r, 0.5, 0.98));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xB8, 0x4E));
    p.drawEllipse(en(r, 0.62, 0.78), w * 0.12, w * 0.05);
    const QPointF c = en(r, 0.5, 0.36);
    p.setPen(QPen(QColor(0xB0, 0x24, 0x5A), w * 0.015));
    // The radius of 0.34 reaches past the petals' outer edge at 0.17 + 0.13 = 0.30, so the colour
    // still changes right to their tips.
    QRadialGradient g(c, w * 0.34);
    g.setColorAt(0, QColor(0xFF, 0xC4, 0xDC));
    g.setColorAt(1, QColor(0xE8, 0x4A, 0x8A));
    p.setBrush(g);
    for (int i = 0; i < 6; ++i) {
        // Six petals, 60 degrees apart. Neighbouring centres are 0.17 of the width apart and a
        // petal is 0.26 across, so they overlap into a closed ring.
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * w * 0.17, c.y() + std::sin(a) * w * 0.17), w * 0.13,
                      w * 0.13);
    }
    p.setBrush(QColor(0xFF, 0xD2, 0x3A));
    // Covers the middle, where the petals stop 0.04 short of the centre.
    p.drawEllipse(c, w * 0.11, w * 0.11);
}

void paquete(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0x7A, 0x1C, 0x22), r.width() * 0.02));
    p.setBrush(QColor(0xE5, 0x48, 0x4D));
    p.drawRect(QRectF(en(r, 0.15, 0.35), en(r, 0.85, 0.92)));
    p.setBrush(QColor(0xFF, 0xD8, 0x6A));
    p.drawRect(QRectF(en(r, 0.45, 0.35), en(r, 0.55, 0.92)));
}
} // namespace

void DibujoRegalos::dibujar(QPainter& p, const QRectF& r, const QString& regalo)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The match is exact, case included, and a name that fits none of these still gets a drawing,
    // the plain box with a band.
    if (regalo == QLatin1String(PATO))
        pato(p, r);
    else if (regalo == QLatin1String(TAZA))
        taza(p, r);
    else if (regalo == QLatin1String(PIZZA))
        pizza(p, r);
    else if (regalo == QLatin1String(MANO))
        mano(p, r);
    else if (regalo == QLatin1String(PERRO))
        perro(p, r);
    else if (regalo == QLatin1String(FLOR))
        flor(p, r);
    else
        paquete(p, r);
    p.restore();
}
