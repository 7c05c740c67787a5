/*
 * Paints the flower and the crown as vector drawings in fixed boxes and hands each to ArteUI under
 * its own key. The coordinates are written for those boxes, so a change of box size means
 * redrawing the shapes.
 */
#include "UI/mesa/MarcasPuesto.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"

#include <QPainter>
#include <QPainterPath>

void MarcasPuesto::pintarFlor(platform::View* v)
{
    ArteUI::pintar(v, CAJA_FLOR, QStringLiteral("mesaLayout/flor"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0x5A, 0x8A));
        // Five petals 72 degrees apart make a full turn. Restoring the painter each time keeps one
        // petal's shift and turn from adding to the next.
        for (int k = 0; k < 5; ++k) {
            p.save();
            p.translate(11, 11);
            p.rotate(72 * k);
            p.drawEllipse(QRectF(-4, -11, 8, 10));
            p.restore();
        }
        // The centre comes last, so it covers the petals' inner ends.
        p.setBrush(PaletaUI::ambarClaro());
        p.drawEllipse(QRectF(7, 7, 8, 8));
    });
}

void MarcasPuesto::pintarCorona(platform::View* v)
{
    ArteUI::pintar(v, CAJA_CORONA, QStringLiteral("puesto/corona"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath c;
        c.moveTo(2, 16);
        c.lineTo(0, 3);
        c.lineTo(8, 9);
        c.lineTo(14, 0);
        c.lineTo(20, 9);
        c.lineTo(28, 3);
        c.lineTo(26, 16);
        c.closeSubpath();
        p.setPen(QPen(PaletaUI::ambarOscuro(), 1));
        p.setBrush(PaletaUI::ambarClaro());
        p.drawPath(c);
    });
}
