#include "conga/UI/AvisoConga.h"

#include "UI/estilo/ArteUI.h"
#include "platform/Tween.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double ANCHO_ESTRELLAS = 190;
constexpr double ALTO_ESTRELLAS = 200;
constexpr double ANCHO_FINAL = 660;
constexpr double ALTO_FINAL = 680;

void estrella(QPainter& p, QPointF c, double r, const QColor& color)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = M_PI / 2 + i * M_PI / 5;
        const double radio = i % 2 ? r * 0.42 : r;
        const QPointF q(c.x() + radio * std::cos(a), c.y() - radio * std::sin(a));
        i ? path.lineTo(q) : path.moveTo(q);
    }
    path.closeSubpath();
    p.setBrush(color);
    p.drawPath(path);
}

} // namespace

AvisoConga::AvisoConga(platform::View* parent) : VistaInformativa(QStringLiteral("avisoConga"), parent)
{
    // The notice's own box, empty: the area sizes it and the stars burst from its middle.
    setPainter(QRectF(QPointF(), TAMANO), [](QPainter&) {});
    estrellas_ = new platform::View(QStringLiteral("estrellas"), this);
    const QRectF caja(-ANCHO_ESTRELLAS / 2, -ALTO_ESTRELLAS / 2, ANCHO_ESTRELLAS, ALTO_ESTRELLAS);
    ArteUI::pintar(estrellas_, caja, QStringLiteral("avisoConga/estrellas"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QPointF c = caja.center();
        // A ring of gold stars with smaller ones inside; the middle stays clear for the news.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            estrella(p, c + QPointF(std::cos(a), std::sin(a)) * 82, 8, QColor(0xFF, 0xC8, 0x2E, 220));
        }
        for (int i = 0; i < 12; ++i) {
            const double a = (i + 0.5) * M_PI / 6;
            estrella(p, c + QPointF(std::cos(a), std::sin(a)) * 64, 4.5, QColor(0xFF, 0xF1, 0x9A, 200));
        }
    });
}

void AvisoConga::animar(int estrellasMs, int duracionMs)
{
    estrellas_->setPos(TAMANO.width() / 2, TAMANO.height() / 2);
    estrellas_->setWidth(ANCHO_ESTRELLAS);
    estrellas_->setHeight(ALTO_ESTRELLAS);
    estrellas_->setRotationDeg(180);
    platform::ViewTween t;
    t.width = ANCHO_FINAL;
    t.height = ALTO_FINAL;
    t.rotation = -180;
    platform::Tween::to(estrellas_, estrellasMs, t);
    // Out of the area at once; deleted when the loop next runs.
    platform::Tween::delayedCall(this, duracionMs, [this] {
        removeFromParent();
        deleteLater();
    });
}
