/*
 * Paints panels, button faces, fields, icons and avatars with the caller's QPainter and keeps no
 * state between calls. Each public painter saves the painter, turns antialiasing on and restores
 * it at the end, so the caller's pen, brush and clip survive. Most outlines come from redondeado,
 * which also limits the corner radius. The pictures are built in layers from the bottom up, so the
 * order of the fills and strokes is part of the result.
 */
#include "UI/estilo/DibujoUI.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {

// Replaces the alpha the colour came with; it does not multiply the two.
QColor conAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// The body's gradient runs from arriba to abajo; labio fills the strip below the body and borde
// draws the outline around both.
struct TonosCara {
    QColor arriba, abajo, labio, borde;
};

TonosCara tonosCara(EstiloBoton estilo)
{
    switch (estilo) {
    case EstiloBoton::Secundario:
        return {QColor(0x93, 0xA2, 0xB6), QColor(0x5B, 0x6A, 0x7F), QColor(0x37, 0x41, 0x4E),
                QColor(0x2B, 0x33, 0x3D)};
    case EstiloBoton::Alerta:
        return {QColor(0xF2, 0x6D, 0x66), QColor(0xC3, 0x2F, 0x35), QColor(0x7D, 0x16, 0x1C),
                QColor(0x66, 0x10, 0x15)};
    // Leaves the switch for the amber tones below, which also serve any value without a case of
    // its own.
    case EstiloBoton::Principal:
        break;
    }
    return {PaletaUI::ambarClaro(), PaletaUI::ambar(), PaletaUI::ambarOscuro(), QColor(0x7A, 0x44, 0x00)};
}

// Lays a white shine over the upper half of a shape. The gradient reaches zero alpha exactly where
// the filled half ends, so no edge shows across the middle. The clip keeps the shine inside the
// rounded corners; it replaces a clip set earlier, until the restore.
void gloss(QPainter& p, const QPainterPath& forma, const QRectF& r, int alpha)
{
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.center().y()));
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.setClipPath(forma);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), g);
    p.restore();
}

void flecha(QPainter& p, const QRectF& r, double angulo, const QColor& color)
{
    const double s = std::min(r.width(), r.height());
    p.save();
    p.translate(r.center());
    p.rotate(angulo);
    QPainterPath t;
    t.moveTo(-0.32 * s, 0.18 * s);
    t.lineTo(0, -0.2 * s);
    t.lineTo(0.32 * s, 0.18 * s);
    QPen pen(color, std::max(1.6, s * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    p.restore();
}

} // namespace

QPainterPath DibujoUI::redondeado(const QRectF& r, double radio)
{
    QPainterPath path;
    // Keeps the radius between 0 and half the shorter side: 16 asked for on a 100 x 20 box becomes
    // 10. Callers can therefore pass a radius reduced by an inset, even when it drops below zero.
    const double rr = std::clamp(radio, 0.0, std::min(r.width(), r.height()) / 2);
    path.addRoundedRect(r, rr, rr);
    return path;
}

void DibujoUI::panel(QPainter& p, const QRectF& r, const TonosMesa& tonos, double radio)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath forma = redondeado(r, radio);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, tonos.arriba);
    g.setColorAt(1, tonos.abajo);
    p.fillPath(forma, g);
    // A soft light from above, like a lamp over the table.
    QRadialGradient luz(QPointF(r.center().x(), r.top()), std::max(r.width(), r.height()) * 0.7);
    // The light starts at the middle of the top edge with alpha 46 of 255 and fades out at 70
    // percent of the longer side, so at 210 on a 300 x 200 panel.
    luz.setColorAt(0, QColor(255, 255, 255, 46));
    luz.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(forma, luz);
    p.setPen(QPen(conAlpha(tonos.borde, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    // The radius shrinks by the same 1.5 as the inset, so this inner line runs parallel to the
    // outer edge around the corners.
    p.drawPath(redondeado(r.adjusted(1.5, 1.5, -1.5, -1.5), radio - 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawPath(forma);
    p.restore();
}

void DibujoUI::panelOscuro(QPainter& p, const QRectF& r, double radio)
{
    // The two text colours stay unset because panel reads just the gradient and border tones.
    TonosMesa t{QColor(0x2C, 0x36, 0x45), QColor(0x15, 0x1B, 0x24), QColor(0x5E, 0x6E, 0x84), {}, {}};
    panel(p, r, t, radio);
}

void DibujoUI::cara(QPainter& p, const QRectF& r, EstiloBoton estilo, VisualBoton visual)
{
    constexpr double LABIO = 3;
    const TonosCara t = tonosCara(estilo);
    const bool hundido = visual == VisualBoton::Presionado;
    // The radius follows the height for low buttons and stops at 10: a height of 24 gives 8.16, a
    // height of 32 gives 10.
    const double radio = std::min(10.0, r.height() * 0.34);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The lip is painted first, down to the bottom of r; the body then covers all of it but a
    // strip at the lower edge.
    const QRectF labio(r.left(), r.top() + LABIO, r.width(), r.height() - LABIO);
    p.fillPath(redondeado(labio, radio), t.labio);
    // Pressing moves the body without resizing it. At a height of 32 it spans 0 to 29 at rest and
    // 2 to 31 when pressed, 29 tall both times, and the visible lip shrinks from 3 to 1.
    const QRectF cuerpo = r.adjusted(0, hundido ? 2 : 0, 0, hundido ? -1 : -LABIO);
    const QPainterPath forma = redondeado(cuerpo, radio);
    QLinearGradient g(cuerpo.topLeft(), cuerpo.bottomLeft());
    QColor arriba = t.arriba;
    QColor abajo = t.abajo;
    // A hovered face gets brighter and a pressed one darker. Seleccionado has no branch here, so
    // it looks like Normal.
    if (visual == VisualBoton::Encima) {
        arriba = arriba.lighter(112);
        abajo = abajo.lighter(112);
    } else if (hundido) {
        arriba = arriba.darker(110);
        abajo = abajo.darker(106);
    }
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.fillPath(forma, g);
    gloss(p, forma, cuerpo, hundido ? 40 : 90);
    p.setPen(QPen(t.borde, 1));
    p.setBrush(Qt::NoBrush);
    // The outline follows the whole of r, not the moved body, so it stays put during a press. The
    // half-unit inset keeps the 1-wide line inside r.
    p.drawPath(redondeado(r.adjusted(0.5, 0.5, -0.5, -0.5), radio));
    p.restore();
}

void DibujoUI::caraConmutable(QPainter& p, const QRectF& r, VisualBoton visual, bool pestana)
{
    // Pressed and chosen share one look, so a toggle released into its chosen state does not
    // change its face.
    const bool activo = visual == VisualBoton::Presionado || visual == VisualBoton::Seleccionado;
    const double radio = pestana ? 9 : std::min(9.0, r.height() * 0.32);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma = redondeado(r, radio);
    if (pestana) {
        // Square lower corners: the tab sits on the panel it opens.
        QPainterPath abajo;
        abajo.addRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2));
        // Merging the lower half into the shape, rather than painting it separately, gives one
        // outline, so the stroke further down draws no line across the middle.
        forma = forma.united(abajo);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (activo) {
        g.setColorAt(0, PaletaUI::ambarClaro());
        g.setColorAt(1, PaletaUI::ambar());
    } else if (visual == VisualBoton::Encima) {
        g.setColorAt(0, QColor(0x5A, 0x6D, 0x86));
        g.setColorAt(1, QColor(0x3A, 0x49, 0x5C));
    } else {
        g.setColorAt(0, QColor(0x3E, 0x4B, 0x5D));
        g.setColorAt(1, QColor(0x27, 0x30, 0x3C));
    }
    p.fillPath(forma, g);
    gloss(p, forma, r, activo ? 80 : 45);
    p.setPen(QPen(activo ? PaletaUI::ambarOscuro() : QColor(0x12, 0x18, 0x20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
    if (visual == VisualBoton::Encima) {
        p.setPen(QPen(QColor(0xFF, 0xD8, 0x6A, 170), 1.2));
        p.drawPath(redondeado(r.adjusted(1.5, 1.5, -1.5, -1.5), radio - 1.5));
    }
    p.restore();
}

// Stacks seven translucent rounded boxes around r. They also cover r itself, so the glow belongs
// under the face and must be drawn before it. It reaches alcance beyond r on every side, and the
// drawing area needs that much room.
void DibujoUI::halo(QPainter& p, const QRectF& r, const QColor& color, double alcance)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int pasos = 7;
    // Goes from the widest box to the narrowest; where they overlap the layers add up, which makes
    // the glow densest next to r.
    for (int i = pasos; i >= 1; --i) {
        const double e = alcance * i / pasos;
        // The alpha rises inwards: 14 for the outermost box (i = 7) and 104 for the innermost (i =
        // 1). It replaces the alpha of the given colour.
        p.setBrush(conAlpha(color, int(230.0 / pasos * (pasos - i + 1) / 2.2)));
        // The radius grows with the distance, so the rings stay parallel to a face with corners of
        // 10.
        p.drawPath(redondeado(r.adjusted(-e, -e, e, e), 10 + e));
    }
    p.restore();
}

void DibujoUI::campo(QPainter& p, const QRectF& r, double radio)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath forma = redondeado(r, radio);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, PaletaUI::tintaBorde());
    // The change from the border ink happens within the top quarter, which reads as a shadow cast
    // into the field by its upper edge.
    g.setColorAt(0.25, PaletaUI::tinta());
    g.setColorAt(1, PaletaUI::tinta().lighter(125));
    p.fillPath(forma, g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(redondeado(r.adjusted(0.5, 0.5, -0.5, -0.5), radio));
    p.restore();
}

void DibujoUI::icono(QPainter& p, const QRectF& r, Icono icono, const QColor& color)
{
    // Icon sizes and line widths are fractions of the shorter side, with minimum widths so that
    // small icons stay legible. The arrows, cross and eye are centred in r; the bubble and the
    // tick are placed from its top left corner, so they sit off centre in a box that is not
    // square.
    const double s = std::min(r.width(), r.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (icono) {
    case Icono::FlechaArriba:
        flecha(p, r, 0, color);
        break;
    case Icono::FlechaDerecha:
        flecha(p, r, 90, color);
        break;
    case Icono::FlechaAbajo:
        flecha(p, r, 180, color);
        break;
    case Icono::FlechaIzquierda:
        flecha(p, r, 270, color);
        break;
    case Icono::Cerrar: {
        const double d = s * 0.22;
        p.setPen(QPen(color, std::max(1.8, s * 0.13), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.center() + QPointF(-d, -d), r.center() + QPointF(d, d));
        p.drawLine(r.center() + QPointF(d, -d), r.center() + QPointF(-d, d));
        break;
    }
    case Icono::Ojo: {
        QPainterPath ojo;
        const QPointF c = r.center();
        ojo.moveTo(c.x() - s * 0.4, c.y());
        // A quadratic curve rises to half the height of its control point, so the lid peaks at
        // 0.19 s. With s = 20 that is 3.8 above the centre, leaving room for the pupil's radius of
        // 2.4.
        ojo.quadTo(c.x(), c.y() - s * 0.38, c.x() + s * 0.4, c.y());
        ojo.quadTo(c.x(), c.y() + s * 0.38, c.x() - s * 0.4, c.y());
        p.setPen(QPen(color, std::max(1.4, s * 0.08)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ojo);
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, s * 0.12, s * 0.12);
        break;
    }
    case Icono::ChatSuspendido: {
        const QRectF b(r.left() + s * 0.12, r.top() + s * 0.16, s * 0.76, s * 0.54);
        QPainterPath globo = redondeado(b, s * 0.14);
        QPainterPath cola;
        // The tail starts 1 inside the bubble so that the two overlap and united yields one
        // outline without a line between them.
        cola.moveTo(b.left() + s * 0.18, b.bottom() - 1);
        cola.lineTo(b.left() + s * 0.14, b.bottom() + s * 0.18);
        cola.lineTo(b.left() + s * 0.36, b.bottom() - 1);
        globo = globo.united(cola);
        p.setPen(QPen(color, std::max(1.4, s * 0.06)));
        p.setBrush(QColor(color.red(), color.green(), color.blue(), 40));
        p.drawPath(globo);
        // The stroke across the bubble keeps the palette's danger red whatever colour the caller
        // passes.
        p.setPen(QPen(PaletaUI::peligro(), std::max(2.0, s * 0.09), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + s * 0.12, r.bottom() - s * 0.1),
                   QPointF(r.right() - s * 0.1, r.top() + s * 0.1));
        break;
    }
    case Icono::Tic: {
        QPainterPath tic;
        tic.moveTo(r.left() + s * 0.2, r.top() + s * 0.52);
        tic.lineTo(r.left() + s * 0.42, r.top() + s * 0.74);
        tic.lineTo(r.left() + s * 0.8, r.top() + s * 0.28);
        p.setPen(QPen(color, std::max(2.0, s * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tic);
        break;
    }
    }
    p.restore();
}

void DibujoUI::botonIcono(QPainter& p, const QRectF& r, Icono ic, VisualBoton visual, FormaBoton forma)
{
    const bool encima = visual == VisualBoton::Encima;
    const bool hundido = visual == VisualBoton::Presionado;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // With Ninguna no face is painted, and the state shows just in the icon's colour and position.
    if (forma != FormaBoton::Ninguna) {
        QPainterPath fondo;
        if (forma == FormaBoton::Circulo)
            fondo.addEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        else
            fondo = redondeado(r.adjusted(0.5, 0.5, -0.5, -0.5), std::min(r.width(), r.height()) * 0.25);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        const QColor base = encima ? QColor(0x4E, 0x5E, 0x74) : QColor(0x2E, 0x38, 0x46);
        // At rest the face runs from light to dark; pressed, it runs from dark to the base tone,
        // so the light seems to come from below and the face looks sunk.
        g.setColorAt(0, hundido ? base.darker(120) : base.lighter(125));
        g.setColorAt(1, hundido ? base : base.darker(130));
        p.fillPath(fondo, g);
        p.setPen(QPen(QColor(255, 255, 255, encima ? 120 : 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fondo);
    }
    const QColor color = encima || hundido ? PaletaUI::ambarClaro() : PaletaUI::textoClaro();
    const QRectF dentro = hundido ? r.translated(0, 1) : r;
    // On a face the icon keeps a margin of 12 percent per side: a width of 24 leaves 18.24.
    // Without a face it fills the whole box.
    icono(p,
          forma == FormaBoton::Ninguna
              ? dentro
              : dentro.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12),
          ic, color);
    p.restore();
}

// Measures the figure by the width alone, so r should be about square. With a side of 50 the head
// spans 9.5 to 28.5 from the top.
void DibujoUI::avatar(QPainter& p, const QRectF& r, bool anonimo)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, anonimo ? QColor(0x3A, 0x33, 0x4A) : QColor(0x6B, 0x7C, 0x93));
    g.setColorAt(1, anonimo ? QColor(0x1C, 0x18, 0x26) : QColor(0x3B, 0x47, 0x57));
    const QPainterPath marco = redondeado(r, r.width() * 0.14);
    p.fillPath(marco, g);
    // The shoulders are an ellipse centred below the box, and this clip cuts them off at the
    // frame. With a side of 50 the centre lies 6 below the edge and the ellipse rises 18, so 12
    // show.
    p.setClipPath(marco);
    const QColor figura = anonimo ? QColor(0x8E, 0x80, 0xB0) : QColor(0xC9, 0xD3, 0xE0);
    p.setPen(Qt::NoPen);
    p.setBrush(figura);
    const double s = r.width();
    p.drawEllipse(QPointF(r.center().x(), r.top() + s * 0.38), s * 0.19, s * 0.19);
    p.drawEllipse(QPointF(r.center().x(), r.bottom() + s * 0.12), s * 0.38, s * 0.36);
    if (anonimo) {
        // A mask across the eyes.
        p.setBrush(QColor(0x14, 0x10, 0x1C));
        p.drawRoundedRect(QRectF(r.center().x() - s * 0.25, r.top() + s * 0.32, s * 0.5, s * 0.11), 3, 3);
    }
    p.restore();
}
