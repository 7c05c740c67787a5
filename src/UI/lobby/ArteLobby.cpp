/*
 * Paints the lobby's small pictures with vector calls, each function taking a painter and the
 * rectangle to fill. Nothing is kept between calls. The functions that draw directly leave their
 * pen, brush and antialiasing set on the painter, so a caller that goes on drawing must set its
 * own. Within a picture later shapes cover earlier ones, which makes the order of the draw calls
 * part of the result. The level flag and the seat ring both take their colours from colorNivel, so
 * a level looks the same in both.
 */
#include "UI/lobby/ArteLobby.h"

#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// The match is exact and case-sensitive: "a" or an empty string falls through to the grey at the
// end.
QColor ArteLobby::colorNivel(const QString& letra)
{
    if (letra == QLatin1String("A"))
        return QColor(0xF2, 0xB7, 0x2A);
    if (letra == QLatin1String("B"))
        return QColor(0xC9, 0xD3, 0xDE);
    if (letra == QLatin1String("C"))
        return QColor(0x4C, 0xD2, 0x6B);
    if (letra == QLatin1String("D"))
        return QColor(0x3F, 0x9C, 0xE8);
    if (letra == QLatin1String("E"))
        return QColor(0xB0, 0x8A, 0x6A);
    return QColor(0x8A, 0x94, 0xA0);
}

void ArteLobby::fondoTile(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x2B, 0x6E, 0x4A));
    g.setColorAt(1, QColor(0x1A, 0x4A, 0x31));
    p.setPen(QPen(QColor(0x0E, 0x2E, 0x1E), 1.5));
    p.setBrush(g);
    // The inset is half the 1.5 pen width, because a stroke is centred on its path; without it the
    // outer half of the border would fall outside r.
    p.drawPath(DibujoUI::redondeado(r.adjusted(0.75, 0.75, -0.75, -0.75), 10));
    // The name plate on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The plate has a fixed width of 132 whatever the tile's width, so the tile must be wider than
    // about 136 for it to fit. Only its height follows r.
    p.drawPath(DibujoUI::redondeado(QRectF(r.left() + 4, r.top() + 4, 132, r.height() - 8), 7));
}

// The body takes the lower 58% of the rectangle and the shackle is an arc above it. The arc is
// drawn first so that the body covers its ends where they meet.
void ArteLobby::candado(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cuerpo(r.left(), r.top() + r.height() * 0.42, r.width(), r.height() * 0.58);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x5A), r.width() * 0.16));
    p.setBrush(Qt::NoBrush);
    const double w = r.width() * 0.62;
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0
    // and 180 * 16 give the upper half of the ellipse.
    p.drawArc(QRectF(r.center().x() - w / 2, r.top() + 1, w, r.height() * 0.7), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC0, 0x5A));
    p.drawRoundedRect(cuerpo, 2, 2);
    p.setBrush(QColor(0x5A, 0x3C, 0x05));
    p.drawEllipse(QPointF(cuerpo.center().x(), cuerpo.center().y() - 1), 1.6, 1.6);
}

void ArteLobby::bandera(QPainter& p, const QRectF& r, const QString& letra)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 2));
    p.drawLine(QPointF(r.left() + 2, r.top() + 1), QPointF(r.left() + 2, r.bottom() - 1));
    QPainterPath paño;
    // The cloth starts just right of the pole and takes 62% of the height. For a 24 by 20
    // rectangle it is 20 wide and 12.4 high, and the letter's size becomes int(8.9) = 8 pixels.
    const QRectF t(r.left() + 3, r.top() + 2, r.width() - 4, r.height() * 0.62);
    paño.moveTo(t.topLeft());
    paño.lineTo(t.topRight());
    // This point lies 5 units inside the right edge at mid-height and cuts the swallowtail notch.
    paño.lineTo(t.right() - 5, t.center().y());
    paño.lineTo(t.bottomRight());
    paño.lineTo(t.bottomLeft());
    paño.closeSubpath();
    p.setPen(QPen(colorNivel(letra).darker(160), 1));
    p.setBrush(colorNivel(letra));
    p.drawPath(paño);
    QFont f;
    f.setPixelSize(int(t.height() * 0.72));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x22, 0x2C));
    // The text box is shortened by the depth of the notch, so the letter is centred on the solid
    // part of the cloth.
    p.drawText(t.adjusted(0, 0, -5, 0), Qt::AlignCenter, letra);
}

// Five round petals stand around the centre, the first pointing straight up and the rest 72
// degrees apart. Petal radius and distance from the centre are both d, so a petal reaches 2d =
// 0.48 of the width and stays within a square r. With a width of 25, d is 6 and the reach is 12 of
// the 12.5 available.
void ArteLobby::flor(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0x6D, 0x9A));
    const QPointF c = r.center();
    const double d = r.width() * 0.24;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a)), d, d);
    }
    // The heart of the flower comes last to cover the place where the petals overlap.
    p.setBrush(QColor(0xFF, 0xD8, 0x6A));
    p.drawEllipse(c, d * 0.8, d * 0.8);
}

void ArteLobby::comodin(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1B, 0x22, 0x2C), 1));
    p.setBrush(QColor(0xFA, 0xFA, 0xF5));
    p.drawRoundedRect(r.adjusted(1, 0.5, -1, -0.5), 2.5, 2.5);
    QFont f;
    // The letter follows the card's height, cut to whole pixels: a height of 18 gives 10.
    f.setPixelSize(int(r.height() * 0.6));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xC8, 0x22, 0x2A));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("J"));
}

void ArteLobby::dosCartas(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF carta(r.left(), r.top() + 2, r.width() * 0.62, r.height() - 2);
    p.setPen(QPen(QColor(0x1B, 0x22, 0x2C), 1));
    p.setBrush(QColor(0xD6, 0xDE, 0xE8));
    // The rear card goes first so the front one overlaps it. Its shift of 36% plus the card width
    // of 62% ends at 98% of r, and the 2 units upward use the space left free above the front
    // card.
    p.drawRoundedRect(carta.translated(r.width() * 0.36, -2), 2, 2);
    p.setBrush(QColor(0xFA, 0xFA, 0xF5));
    p.drawRoundedRect(carta, 2, 2);
}

void ArteLobby::recuadro(QPainter& p, const QRectF& r, const QString& letra)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    if (letra.isEmpty())
        return;
    // A seated player's level: a ring in its colour and the letter on a chip at the corner.
    p.setPen(QPen(colorNivel(letra), 2.5));
    // The inset of 1.25 is half the pen width, which keeps the whole ring inside r.
    p.drawPath(DibujoUI::redondeado(r.adjusted(1.25, 1.25, -1.25, -1.25), 9));
    // The chip has a fixed size of 16 and sits in the top right corner. It is painted after the
    // ring so that it covers the corner of it.
    const QRectF chip(r.right() - 16, r.top(), 16, 16);
    p.setPen(QPen(QColor(0x1B, 0x22, 0x2C), 1));
    p.setBrush(colorNivel(letra));
    p.drawEllipse(chip.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x22, 0x2C));
    p.drawText(chip, Qt::AlignCenter, letra);
}

void ArteLobby::cubiertaAnonima(QPainter& p, const QRectF& r)
{
    DibujoUI::avatar(p, r, true);
}

void ArteLobby::bolsa(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cuerpo(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7);
    QLinearGradient g(cuerpo.topLeft(), cuerpo.bottomRight());
    g.setColorAt(0, QColor(0xD9, 0xB2, 0x6F));
    g.setColorAt(1, QColor(0x8A, 0x62, 0x2A));
    p.setPen(QPen(QColor(0x5A, 0x3C, 0x15), 2));
    p.setBrush(g);
    p.drawEllipse(cuerpo);
    QPainterPath cuello;
    cuello.moveTo(r.center().x() - r.width() * 0.18, cuerpo.top() + 4);
    cuello.lineTo(r.center().x() - r.width() * 0.26, r.top());
    cuello.lineTo(r.center().x() + r.width() * 0.26, r.top());
    cuello.lineTo(r.center().x() + r.width() * 0.18, cuerpo.top() + 4);
    cuello.closeSubpath();
    // The neck is painted after the body, with the same pen and gradient, and its base lies 4
    // units below the body's top so that the two shapes join. It widens upwards from 36% to 52% of
    // the width.
    p.drawPath(cuello);
    QFont f;
    f.setPixelSize(int(cuerpo.height() * 0.55));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xF2, 0xC0));
    p.drawText(cuerpo, Qt::AlignCenter, QStringLiteral("$"));
}

void ArteLobby::cables(QPainter& p, const QRectF& r, double paso)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double medio = r.center().x();
    // This is half the gap between the plugs. At a width of 40 it grows from 2 when paso is 0 to
    // 9.2 when paso is 1, so the plugs stand 4 to 18.4 apart.
    const double hueco = 2 + paso * r.width() * 0.18;
    p.setPen(QPen(QColor(0xD6, 0xDE, 0xE8), 3, Qt::SolidLine, Qt::RoundCap));
    // The outer ends stay fixed at the edges of r while the inner ends move with the gap. Each
    // cable runs 2 units into its plug, and the plugs are painted afterwards to hide the rounded
    // ends.
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(medio - hueco - 6, r.center().y()));
    p.drawLine(QPointF(medio + hueco + 6, r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(Qt::NoPen);
    p.setBrush(PaletaUI::ambar());
    p.drawRoundedRect(QRectF(medio - hueco - 8, r.center().y() - 5, 8, 10), 2, 2);
    p.setBrush(PaletaUI::peligro());
    p.drawRoundedRect(QRectF(medio + hueco, r.center().y() - 5, 8, 10), 2, 2);
}

void ArteLobby::tic(QPainter& p, const QRectF& r)
{
    DibujoUI::icono(p, r, Icono::Tic, PaletaUI::exito());
}
