/*
 * Builds a small plate with two centred texts, one above and one below a dividing line, and lets
 * callers set them singly or together. The constructor goes through setData for the starting
 * texts, so both fields must exist before that call.
 */
#include "UI/mesa/MarcadorTrick.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/DibujoMesa.h"
#include "platform/TextField.h"

#include <QPainter>

MarcadorTrick::MarcadorTrick(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("marcadorTrick/fondo"), [caja](QPainter& p) {
        const QRectF r = caja.adjusted(1, 1, -1, -1);
        DibujoMesa::placa(p, r, 8);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        // The inner box runs from y 1 to 45, so the line falls at 23, which is also ALTO / 2,
        // where the upper text's box ends and the lower one's begins.
        p.drawLine(QPointF(r.left() + 6, r.center().y()), QPointF(r.right() - 6, r.center().y()));
    });
    TextoUI::Formato f;
    f.tamanio = 15;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.color = PaletaUI::ambarClaro();
    campoTotal_ = TextoUI::crear(QStringLiteral("campoTotal"), this, QRectF(0, 2, ANCHO, ALTO / 2 - 2), f);
    f.color = PaletaUI::textoClaro();
    campoParcial_ =
        TextoUI::crear(QStringLiteral("campoParcial"), this, QRectF(0, ALTO / 2, ANCHO, ALTO / 2 - 2), f);
    setData(QStringLiteral("-"), QStringLiteral("0"));
    setMouseEnabled(false);
    setVisible(false);
}

void MarcadorTrick::setTop(const QString& texto)
{
    campoTotal_->setText(texto);
}

void MarcadorTrick::setBottom(const QString& texto)
{
    campoParcial_->setText(texto);
}

void MarcadorTrick::setData(const QString& top, const QString& bottom)
{
    setTop(top);
    setBottom(bottom);
}
