#include "UI/controles/CheckboxCustom.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QLinearGradient>
#include <QPainter>

namespace E = platform::ViewEvents;

CheckboxCustom::CheckboxCustom(const QString& name, double anchoEtiqueta, platform::View* parent)
    : platform::View(name, parent)
{
    const QRectF caja(0, 0, LADO, LADO);
    ArteUI::pintar(this, caja, QStringLiteral("check/caja"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath forma = DibujoUI::redondeado(caja.adjusted(0.5, 0.5, -0.5, -0.5), 5);
        QLinearGradient g(caja.topLeft(), caja.bottomLeft());
        g.setColorAt(0, QColor(0xF4, 0xF6, 0xF9));
        g.setColorAt(1, QColor(0xC9, 0xD1, 0xDC));
        p.fillPath(forma, g);
        p.setPen(QPen(QColor(0x22, 0x2A, 0x35), 1));
        p.drawPath(forma);
    });
    tic_ = new platform::View(QStringLiteral("tic"), this);
    ArteUI::pintar(tic_, caja.adjusted(-2, -4, 4, 2), QStringLiteral("check/tic"), [caja](QPainter& p) {
        DibujoUI::icono(p, caja.adjusted(-1, -3, 3, 1), Icono::Tic, QColor(0x1E, 0x9E, 0x4A));
    });
    tic_->setVisible(false);
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.sombra = true;
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, QRectF(LADO + 6, 0, anchoEtiqueta, LADO), f);
    // The label takes part in the box's hit area, so a press on the text toggles as well.
    setHitArea(QRectF(0, 0, LADO + 6 + anchoEtiqueta, LADO));
    setMouseChildren(false);
    setHandCursor(true);
    addEventListener(
        E::MOUSE_DOWN, this, [this](const platform::Event&) { setChecked(!status_); }, platform::Hold::Weak,
        "alternar");
}

void CheckboxCustom::setChecked(bool on)
{
    status_ = on;
    tic_->setVisible(on);
}

void CheckboxCustom::etiquetar(const QString& texto)
{
    etiqueta_->setHtmlText(texto);
}

void CheckboxCustom::sacarListeners()
{
    removeEventListener(E::MOUSE_DOWN, this, "alternar");
}
