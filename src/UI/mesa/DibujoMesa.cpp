/*
 * Paints a rounded plate, inset by 1 in pintarPlaca so that the outer half of its 1.5 wide edge
 * stays inside the box; a box 30 high gives a default radius of 14.
 */
#include "UI/mesa/DibujoMesa.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"

#include <QPainter>

void DibujoMesa::placa(QPainter& p, const QRectF& r, double radio)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath forma = DibujoUI::redondeado(r, radio);
    p.fillPath(forma, QColor(0x0B, 0x10, 0x16, 200));
    p.setPen(QPen(PaletaUI::ambar(), 1.5));
    p.drawPath(forma);
}

void DibujoMesa::pintarPlaca(platform::View* v, const QRectF& caja, const QString& clave, double radio)
{
    const QRectF r = caja.adjusted(1, 1, -1, -1);
    const double rr = radio < 0 ? r.height() / 2 : radio;
    ArteUI::pintar(v, caja, clave, [r, rr](QPainter& p) { placa(p, r, rr); });
}
