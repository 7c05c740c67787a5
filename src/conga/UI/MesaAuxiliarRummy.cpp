/*
 * Draws a translucent box with a dashed border and a faint title at its top, and turns the mouse
 * off for the box and its children, so it is purely visual.
 */
#include "conga/UI/MesaAuxiliarRummy.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>

MesaAuxiliarRummy::MesaAuxiliarRummy(platform::View* parent)
    : platform::View(QStringLiteral("mesaAuxiliar"), parent)
{
    ArteUI::pintar(this, QRectF(0, 0, ANCHO, ALTO), QStringLiteral("mesaAuxiliar/fondo"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.5, Qt::DashLine));
        p.setBrush(QColor(0, 0, 0, 40));
        // The inset of 1 keeps the 1.5 wide stroke, which reaches 0.75 past the rectangle, inside
        // the box.
        p.drawRoundedRect(QRectF(1, 1, ANCHO - 2, ALTO - 2), 8, 8);
    });
    TextoUI::Formato f;
    f.tamanio = 11;
    f.color = PaletaUI::textoTenue();
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this, QRectF(8, 2, ANCHO - 16, 16), f);
    setMouseEnabled(false);
    setMouseChildren(false);
}
