/*
 * Draws a round eye icon on the view itself and a hidden stroke in a child above it, which the
 * owner shows or hides through cruz().
 */
#include "UI/botones/BotonEspectador.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"

#include <QPainter>

BotonEspectador::BotonEspectador(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    const QRectF caja(0, 0, LADO, LADO);
    ArteUI::pintar(this, caja, QStringLiteral("espectador"), [caja](QPainter& p) {
        DibujoUI::botonIcono(p, caja, Icono::Ojo, VisualBoton::Normal, FormaBoton::Circulo);
    });
    cruz_ = new platform::View(QStringLiteral("cruz"), this);
    ArteUI::pintar(cruz_, caja, QStringLiteral("espectador/cruz"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::peligro(), 2.6, Qt::SolidLine, Qt::RoundCap));
        // A single diagonal inset by 6: in the 26 x 26 box it runs from (6, 6) to (20, 20).
        p.drawLine(caja.topLeft() + QPointF(6, 6), caja.bottomRight() - QPointF(6, 6));
    });
    cruz_->setMouseEnabled(false);
    cruz_->setVisible(false);
    setHandCursor(true);
    setMouseChildren(false);
}
