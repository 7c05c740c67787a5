/*
 * Animates a heart that beats, cracks and falls apart, using two half-heart views and a crack line
 * above them. The halves are cut from one outline along the same zigzag that the line draws, so
 * they look whole until they part. Each frame derives the beat, the entrance and the parting from
 * overlapping stretches of the clip and applies them to the three views.
 */
#include "trickgame/AnimacionRompeCorazon.h"

#include "UI/estilo/ArteUI.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using platform::View;

// Our own drawing of the broken heart.
namespace {

QPainterPath corazon(const QRectF& r)
{
    QPainterPath p;
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // Runs from the bottom point up the left lobe to the notch, then down the right lobe. The
    // notch lies at 22% of the height, where the crack must begin.
    p.moveTo(x + w / 2, y + h);
    p.cubicTo(x + w * 0.1, y + h * 0.72, x - w * 0.02, y + h * 0.38, x + w * 0.12, y + h * 0.14);
    p.cubicTo(x + w * 0.24, y - h * 0.04, x + w * 0.46, y + h * 0.02, x + w / 2, y + h * 0.22);
    p.cubicTo(x + w * 0.54, y + h * 0.02, x + w * 0.76, y - h * 0.04, x + w * 0.88, y + h * 0.14);
    p.cubicTo(x + w * 1.02, y + h * 0.38, x + w * 0.9, y + h * 0.72, x + w / 2, y + h);
    return p;
}

// The zigzag crack down the heart's middle, from top notch to point.
QPainterPath grieta(const QRectF& r)
{
    QPainterPath p;
    const double cx = r.center().x();
    p.moveTo(cx, r.top() + r.height() * 0.22);
    // Offsets from the centre as a fraction of the width, and depths as a fraction of the height.
    // In the 80 by 72 heart the first step lands at (-6.4, -10.08); the last returns to the centre
    // at the bottom point.
    const double pasos[][2] = {{-0.08, 0.36}, {0.07, 0.5}, {-0.06, 0.64}, {0.05, 0.8}, {0, 1.0}};
    for (const auto& s : pasos)
        p.lineTo(cx + s[0] * r.width(), r.top() + s[1] * r.height());
    return p;
}

const QRectF CORAZON(-40, -36, 80, 72);

void pintarMitad(View* v, bool izquierda)
{
    // The box is 4 larger on each side so that the outline, 2.5 wide and centred on the edge, is
    // not clipped.
    ArteUI::pintar(
        v, CORAZON.adjusted(-4, -4, 4, 4),
        izquierda ? QStringLiteral("copas/corazonIzquierda") : QStringLiteral("copas/corazonDerecha"),
        [izquierda](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath mitad;
            QRectF lado = CORAZON.adjusted(-4, -4, 4, 4);
            if (izquierda)
                lado.setRight(CORAZON.center().x() + 8);
            else
                lado.setLeft(CORAZON.center().x() - 8);
            QPainterPath recorte;
            recorte.addRect(lado);
            // The crack is the cut between the halves.
            QPainterPath g = grieta(CORAZON);
            QPainterPath corte;
            // The cut region runs along the top to the centre, down the crack and back along the
            // outer side. For the left half that is (-44, -40), (0, -40), the zigzag to (0, 36),
            // then (-44, 40). The right half swaps only the outer side, so both share the same
            // edge.
            corte.moveTo(izquierda ? lado.left() : lado.right(), lado.top());
            corte.lineTo(CORAZON.center().x(), lado.top());
            corte.connectPath(g);
            corte.lineTo(izquierda ? lado.left() : lado.right(), lado.bottom());
            corte.closeSubpath();
            mitad = corazon(CORAZON).intersected(corte);
            // Spans the whole heart, so both halves have the same colour at the same height.
            QLinearGradient gr(0, CORAZON.top(), 0, CORAZON.bottom());
            gr.setColorAt(0, QColor(0xFF, 0x5A, 0x6A));
            gr.setColorAt(1, QColor(0xB0, 0x10, 0x28));
            p.setPen(QPen(QColor(0x60, 0x05, 0x12), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(gr);
            p.drawPath(mitad);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 110));
            p.drawEllipse(QRectF(izquierda ? -28 : 8, -26, 16, 10));
        });
}

} // namespace

AnimacionRompeCorazon::AnimacionRompeCorazon(View* parent)
    : AnimacionEventoCopas(QStringLiteral("animacionRompeCorazon"), CUADROS, parent)
{
    izquierda_ = new View(QStringLiteral("izquierda"), this);
    derecha_ = new View(QStringLiteral("derecha"), this);
    pintarMitad(izquierda_, true);
    pintarMitad(derecha_, false);
    grieta_ = new View(QStringLiteral("grieta"), this);
    grieta_->setPainter(CORAZON.adjusted(-4, -4, 4, 4), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 240, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(grieta(CORAZON));
    });
    // The heart is drawn around its own origin; this shift puts its top left corner at the clip's
    // origin.
    for (View* v : {izquierda_, derecha_})
        v->setPos(40, 36);
    grieta_->setPos(40, 36);
    setPos(SITIO);
}

void AnimacionRompeCorazon::dibujarCuadro(double t)
{
    // Beats in, cracks, halves part and fall away fading.
    const double latido = 1 + 0.18 * std::sin(tramo(t, 0, 0.35) * 2 * M_PI) * (1 - tramo(t, 0.25, 0.35));
    const double entrada = salida(tramo(t, 0, 0.12));
    const double parte = salida(tramo(t, 0.4, 1));
    for (View* v : {izquierda_, derecha_})
        v->setScaleXY(latido * (0.5 + 0.5 * entrada));
    // Sideways movement follows the eased parting and the drop its square, so the halves separate
    // first and then fall. At 0.7 the parting is 0.75: 19.5 sideways, about 28 down and 21 degrees
    // of turn.
    izquierda_->setPos(40 - 26 * parte, 36 + 50 * parte * parte);
    derecha_->setPos(40 + 26 * parte, 36 + 50 * parte * parte);
    izquierda_->setRotationDeg(-28 * parte);
    derecha_->setRotationDeg(28 * parte);
    // The crack line stays in the middle, so it is gone by 0.5, soon after the halves start to
    // leave it at 0.4.
    grieta_->setAlpha(tramo(t, 0.3, 0.4) * (1 - tramo(t, 0.42, 0.5)));
    grieta_->setScaleXY(latido);
    // Reaches zero on the last frame, so removing the clip causes no visible jump.
    const double alfa = entrada * (1 - tramo(t, 0.75, 1));
    izquierda_->setAlpha(alfa);
    derecha_->setAlpha(alfa);
}
