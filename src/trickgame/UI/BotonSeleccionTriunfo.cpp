/*
 * Draws a suit tile with an amber frame around it and switches the frame on and off. The
 * constructor paints both once through ArteUI. After that, seleccionar and deseleccionar set the
 * public flag and the frame's visibility together, so writing the flag directly leaves the picture
 * as it was.
 */
#include "trickgame/UI/BotonSeleccionTriunfo.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "platform/SuitPaths.h"

#include <QPainter>

namespace {

void dibujarPalo(QPainter& p, const QRectF& caja, const QString& palo)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(QColor(0xFF, 0xFD, 0xF4));
    p.drawRoundedRect(caja.adjusted(2, 2, -2, -2), 9, 9);
    // The inset of 10 on each side leaves a 24 by 24 square for the suit in the 44 by 44 tile.
    const QRectF pip = caja.adjusted(10, 10, -10, -10);
    const QColor rojo(0xC8, 0x1E, 0x2A), negro(0x1B, 0x22, 0x2C);
    if (palo == u"P")
        p.fillPath(platform::SuitPaths::spade(pip), negro);
    else if (palo == u"C")
        p.fillPath(platform::SuitPaths::heart(pip), rojo);
    else if (palo == u"T")
        p.fillPath(platform::SuitPaths::club(pip), negro);
    else if (palo == u"D")
        p.fillPath(platform::SuitPaths::diamond(pip), rojo);
}

} // namespace

BotonSeleccionTriunfo::BotonSeleccionTriunfo(const QString& name, const QString& palo, platform::View* parent)
    : View(name, parent), palo_(palo)
{
    const QRectF caja(0, 0, LADO, LADO);
    ArteUI::pintar(this, caja, QStringLiteral("BotonSeleccionTriunfo/") + palo,
                   [caja, palo](QPainter& p) { dibujarPalo(p, caja, palo); });
    borde_ = new View(QStringLiteral("borde"), this);
    const QRectF marco = caja.adjusted(-3, -3, 3, 3);
    ArteUI::pintar(borde_, marco, QStringLiteral("BotonSeleccionTriunfo/borde"), [marco](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::ambar(), 3));
        p.setBrush(Qt::NoBrush);
        // The inset is half the pen's width of 3, so the whole stroke stays inside marco.
        p.drawRoundedRect(marco.adjusted(1.5, 1.5, -1.5, -1.5), 11, 11);
    });
    // The frame lies over the tile as its child, so it must let the pointer through to the button.
    borde_->setMouseEnabled(false);
    borde_->setVisible(false);
    setHitArea(caja);
    setHandCursor(true);
}

void BotonSeleccionTriunfo::seleccionar()
{
    seleccionado = true;
    if (borde_)
        borde_->setVisible(true);
}

void BotonSeleccionTriunfo::deseleccionar()
{
    seleccionado = false;
    if (borde_)
        borde_->setVisible(false);
}
