#include "UI/controles/OurSlider.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "platform/Stage.h"
#include "platform/ViewEvents.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {
constexpr double RECORRIDO = ConstantesControles::RECORRIDO_SLIDER;
constexpr double ALTO_PISTA = 8;
constexpr double RADIO_CABEZA = 10;
const QByteArray CLAVE_ARRASTRE("arrastre");
} // namespace

OurSlider::OurSlider(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    bg_ = new platform::View(QStringLiteral("bg"), this);
    const QRectF pista(0, -ALTO_PISTA / 2, RECORRIDO, ALTO_PISTA);
    ArteUI::pintar(bg_, pista.adjusted(-RADIO_CABEZA, -4, RADIO_CABEZA, 4), QStringLiteral("slider/pista"),
                   [pista](QPainter& p) { DibujoUI::campo(p, pista.adjusted(-4, 0, 4, 0), ALTO_PISTA / 2); });
    head_ = new platform::View(QStringLiteral("head"), this);
    const QRectF cabeza(-RADIO_CABEZA, -RADIO_CABEZA, 2 * RADIO_CABEZA, 2 * RADIO_CABEZA);
    ArteUI::pintar(head_, cabeza.adjusted(-1, -1, 1, 3), QStringLiteral("slider/cabeza"),
                   [cabeza](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(0, 0, 0, 80));
                       p.drawEllipse(cabeza.translated(0, 2));
                       QRadialGradient g(cabeza.center() - QPointF(3, 4), RADIO_CABEZA * 1.6);
                       g.setColorAt(0, QColor(0xFF, 0xF4, 0xD0));
                       g.setColorAt(0.5, PaletaUI::ambarClaro());
                       g.setColorAt(1, PaletaUI::ambar());
                       p.setBrush(g);
                       p.setPen(QPen(PaletaUI::ambarOscuro(), 1));
                       p.drawEllipse(cabeza.adjusted(0.5, 0.5, -0.5, -0.5));
                   });
    head_->setHandCursor(true);
}

void OurSlider::setValue(double v)
{
    value_ = v;
    // A max of 0 (or not yet set) has no scale: the head rests at the start. The head stays on
    // the track whatever the value.
    double x = v * RECORRIDO / max_;
    if (!std::isfinite(x))
        x = 0;
    head_->setX(std::clamp(x, 0.0, RECORRIDO));
}

void OurSlider::updateValue()
{
    value_ = std::floor(head_->x() * (max_ - 1) / RECORRIDO) + min_;
}

double OurSlider::montoDeCabeza(double desde) const
{
    const double crudo = desde + std::floor(head_->x() * (max_ - 1) / RECORRIDO);
    return std::clamp(std::isfinite(crudo) ? crudo : desde, desde, std::max(desde, max_));
}

QRectF OurSlider::limites() const
{
    return QRectF(0, head_->y(), RECORRIDO, 0);
}

void OurSlider::arrastrarCabeza(const platform::View* dueno, std::function<void()> mover,
                                std::function<void()> soltar)
{
    head_->startDrag(false, limites());
    platform::Stage* stage = platform::Stage::of(dueno);
    if (!stage)
        return;
    stage->addEventListener(
        platform::ViewEvents::MOUSE_MOVE, dueno,
        [mover = std::move(mover)](const platform::Event&) { mover(); }, platform::Hold::Weak,
        CLAVE_ARRASTRE);
    stage->addEventListener(
        platform::ViewEvents::MOUSE_UP, dueno,
        [soltar = std::move(soltar)](const platform::Event&) { soltar(); }, platform::Hold::Weak,
        CLAVE_ARRASTRE);
}

void OurSlider::soltarCabeza(const platform::View* dueno)
{
    head_->stopDrag();
    if (platform::Stage* stage = platform::Stage::of(dueno)) {
        stage->removeEventListener(platform::ViewEvents::MOUSE_MOVE, dueno, CLAVE_ARRASTRE);
        stage->removeEventListener(platform::ViewEvents::MOUSE_UP, dueno, CLAVE_ARRASTRE);
    }
}
