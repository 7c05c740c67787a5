/*
 * Shows a change as a coloured arrow and number. The constructor draws one white arrow, and
 * asignarValor tints, turns and places it with the text, so a single drawing serves gains and
 * losses.
 */
#include "UI/mesa/IndicadorStat.h"

#include "UI/estilo/ArteUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/FormatoPaneles.h"
#include "platform/TextField.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr double FLECHA_Y = 2;
}

IndicadorStat::IndicadorStat(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    // Drawn white and pointing down around its centre, so that a full tint colours it wholly and
    // a half turn points it up in place.
    flecha_ = new platform::View(QStringLiteral("flecha"), this);
    const QRectF caja(-8, -6, 16, 12);
    ArteUI::pintar(flecha_, caja, QStringLiteral("paneles/flecha"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath t;
        t.moveTo(caja.left() + 1, caja.top() + 1);
        t.lineTo(caja.right() - 1, caja.top() + 1);
        t.lineTo(caja.center().x(), caja.bottom() - 1);
        t.closeSubpath();
        p.setPen(QPen(QColor(255, 255, 255), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(t);
    });
    flecha_->setPos(0, FLECHA_Y);
    campoValor_ = ArtePaneles::texto(QStringLiteral("campoValor"), this, QRectF(-13, 0, 90, 20), 16, true,
                                     Qt::AlignLeft);
    campoValor_->setPos(-13, 15);
    setVisible(false);
}

void IndicadorStat::asignarValor(double v)
{
    // The text is written even for a value that ends up hidden, so campoValor still holds "0" or
    // "-" then.
    campoValor_->setText(FormatoPaneles::corto(v));
    setVisible(true);
    // NaN needs its own test: it is not equal to zero and not above it, so it would pass for a
    // loss and show a red "-".
    if (std::isnan(v) || v == 0) {
        setVisible(false);
        return;
    }
    const bool sube = v > 0;
    const QColor color = QColor::fromRgb(sube ? COLOR_SUBE : COLOR_BAJA);
    flecha_->setTint(color, 1.0);
    campoValor_->setTint(color, 1.0);
    if (sube) {
        // A gain puts the number above the arrow: 12.5 becomes "+12.5" at y -13, with the arrow
        // turned up at y 14.
        campoValor_->setText(FormatoPaneles::conSigno(v));
        campoValor_->setPos(-13, -13);
        flecha_->setY(14);
        flecha_->setRotationDeg(180);
    } else {
        flecha_->setRotationDeg(0);
        campoValor_->setPos(-13, 15);
    }
}
