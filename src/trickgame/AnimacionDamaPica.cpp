/*
 * Animates a queen of spades made of two views, the card and a glow behind it. The constructor
 * only paints them and places the clip; scale, tilt, height and glow are set for each frame from
 * the fraction played. Both views share one position and one base scale, so the glow follows the
 * card.
 */
#include "trickgame/AnimacionDamaPica.h"

#include "UI/estilo/ArteUI.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using platform::View;

AnimacionDamaPica::AnimacionDamaPica(View* parent)
    : AnimacionEventoCopas(QStringLiteral("animacionDamaPica"), CUADROS, parent)
{
    // The box is centred on the origin, spanning -10.1 to 10.1 across and -15.425 to 15.425 down,
    // so a view's position is the card's middle.
    const QRectF caja(-TAMANIO.width() / 2, -TAMANIO.height() / 2, TAMANIO.width(), TAMANIO.height());
    brillo_ = new View(QStringLiteral("brillo"), this);
    brillo_->setPainter(caja.adjusted(-14, -14, 14, 14), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(caja.center(), caja.height());
        g.setColorAt(0, QColor(0xFF, 0xE0, 0x70, 200));
        g.setColorAt(1, QColor(0xFF, 0xE0, 0x70, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(caja.adjusted(-14, -14, 14, 14));
    });
    carta_ = new View(QStringLiteral("carta"), this);
    ArteUI::pintar(carta_, caja, QStringLiteral("copas/damaPica"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.6));
        p.setBrush(QColor(0xFB, 0xF8, 0xF0));
        p.drawRoundedRect(caja.adjusted(0.3, 0.3, -0.3, -0.3), 2, 2);
        // The spade: two lobes and a stem.
        const QPointF c = caja.center() + QPointF(0, 1);
        // About 3.43 for a card 20.2 wide. Spade and crown are both measured in this unit, so they
        // grow together with the card's width.
        const double r = caja.width() * 0.17;
        QPainterPath pica;
        pica.moveTo(c.x(), c.y() - r * 2.2);
        pica.cubicTo(c.x() + r * 2.6, c.y() - r * 0.6, c.x() + r * 1.6, c.y() + r * 1.6, c.x(),
                     c.y() + r * 0.5);
        pica.cubicTo(c.x() - r * 1.6, c.y() + r * 1.6, c.x() - r * 2.6, c.y() - r * 0.6, c.x(),
                     c.y() - r * 2.2);
        pica.moveTo(c.x(), c.y());
        pica.lineTo(c.x() + r * 0.7, c.y() + r * 2);
        pica.lineTo(c.x() - r * 0.7, c.y() + r * 2);
        pica.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x15, 0x15, 0x1C));
        p.drawPath(pica);
        // A small crown over her suit, and the corner letter.
        QPainterPath corona;
        // The crown's base falls at about -5.82 and the spade's tip at -6.55, so the crown,
        // painted later, covers the tip.
        const double y = caja.top() + caja.height() * 0.2;
        corona.moveTo(c.x() - r * 1.3, y + r);
        corona.lineTo(c.x() - r * 1.3, y);
        corona.lineTo(c.x() - r * 0.6, y + r * 0.55);
        corona.lineTo(c.x(), y - r * 0.2);
        corona.lineTo(c.x() + r * 0.6, y + r * 0.55);
        corona.lineTo(c.x() + r * 1.3, y);
        corona.lineTo(c.x() + r * 1.3, y + r);
        corona.closeSubpath();
        p.setBrush(QColor(0xE2, 0xB0, 0x2A));
        p.drawPath(corona);
        QFont f = p.font();
        // Gives 6 pixels at the present height; the floor of 4 keeps the size valid if the card is
        // made smaller.
        f.setPixelSize(std::max(4, int(caja.height() * 0.2)));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x15, 0x15, 0x1C));
        p.drawText(QRectF(caja.left() + 1.2, caja.top() + 0.5, caja.width() / 2, caja.height() * 0.25),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Q"));
    });
    setPos(SITIO);
}

void AnimacionDamaPica::dibujarCuadro(double t)
{
    // Leaps to four times its size, spins once on its axis, then settles back with the glow out.
    const double sube = salida(tramo(t, 0, 0.25));
    const double baja = tramo(t, 0.7, 1);
    const double escala = 1 + 3 * sube * (1 - baja * baja);
    carta_->setScaleXY(escala);
    // One full sine wave: the card tilts to -8 degrees, swings to 8 and is upright again at 0.7,
    // before it shrinks.
    carta_->setRotationDeg(-8 * std::sin(tramo(t, 0.25, 0.7) * 2 * M_PI));
    brillo_->setScaleXY(escala * (1 + 0.1 * std::sin(t * 10 * M_PI)));
    // The glow fades linearly, so at 0.85 it is down to half while the card is still large.
    brillo_->setAlpha(sube * (1 - baja));
    carta_->setPos(0, -30 * sube * (1 - baja));
    brillo_->setPos(carta_->pos());
}
