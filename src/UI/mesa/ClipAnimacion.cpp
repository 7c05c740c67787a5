/*
 * Paints one gift into a child view and then moves that view about: gotoAndPlay turns the frame
 * asked for into a progress from 0 to 1 and starts a linear tween, and each step goes through
 * avanzar, which derives frame number, alpha, place, scale and turn from that progress. On
 * completion the clip hides and goes back to frame 1.
 */
#include "UI/mesa/ClipAnimacion.h"

#include "UI/estilo/ArteUI.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/DibujoRegalos.h"
#include "platform/Tween.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace C = ConstantesPaneles;

namespace {
constexpr double LADO = 64;

// Starts fast and slows toward the end, for t from 0 to 1: half the time covers 0.75 of the way.
double suave(double t)
{
    return 1 - (1 - t) * (1 - t);
}
} // namespace

ClipAnimacion::ClipAnimacion(const QString& name, const QString& regalo, Recorrido recorrido,
                             const QPointF& desde, const QPointF& hasta, platform::View* parent)
    : platform::View(name, parent), regalo_(regalo), recorrido_(recorrido), desde_(desde), hasta_(hasta)
{
    figura_ = new platform::View(QStringLiteral("figura"), this);
    // Centred on the figure's origin, so it scales and turns about its middle and its position is
    // that of its centre.
    const QRectF caja(-LADO / 2, -LADO / 2, LADO, LADO);
    ArteUI::pintar(figura_, caja, QStringLiteral("regalos/") + regalo,
                   [caja, regalo](QPainter& p) { DibujoRegalos::dibujar(p, caja, regalo); });
    platform::DropShadowFilter sombra;
    sombra.distance = 5;
    sombra.blurX = sombra.blurY = 8;
    sombra.alpha = 0.5;
    figura_->setFilters({sombra});
    setMouseEnabled(false);
    setVisible(false);
}

void ClipAnimacion::gotoAndPlay(int cuadro)
{
    cuadro = std::clamp(cuadro, 2, CUADROS);
    // Frame 25 gives 23 / 46 = 0.5, and the tween then lasts 800 of the 1600 ms, so a later start
    // keeps the same pace.
    const double desde = double(cuadro - 2) / (CUADROS - 2);
    ++reproducciones_;
    cuadro_ = cuadro;
    setVisible(true);
    // Sets the starting pose at once, so the figure does not show where the last run left it.
    avanzar(desde);
    platform::TweenOptions o;
    o.ease = platform::Ease::Linear;
    o.property = QStringLiteral("cuadro");
    o.onComplete = [this] {
        cuadro_ = 1;
        setVisible(false);
    };
    platform::Tween::run(
        this, int(C::DURACION_ANIMACION_MS * (1 - desde)), desde, 1.0, [this](double t) { avanzar(t); }, o);
}

void ClipAnimacion::avanzar(double t)
{
    cuadro_ = std::clamp(2 + int(t * (CUADROS - 2)), 2, CUADROS);
    // In at the start, out over the last fifth.
    const double aparicion = std::min(1.0, t / 0.15);
    const double salida = t > 0.8 ? (1 - t) / 0.2 : 1.0;
    figura_->setAlpha(std::min(aparicion, salida));
    switch (recorrido_) {
    case Recorrido::EnSitio: {
        // Pops up at the sender's seat, rises toward the middle with a wobble.
        const double s = t < 0.2 ? 0.4 + 0.9 * suave(t / 0.2) : 1.3 - 0.3 * std::min(1.0, (t - 0.2) / 0.3);
        // Grows from 0.4 to 1.3 by t = 0.2, then settles to 1 by t = 0.5; both parts meet at 1.3.
        figura_->setScaleXY(s);
        const QPointF medio = desde_ + (hasta_ - desde_) * 0.35;
        figura_->setPos(desde_ + (medio - desde_) * suave(t));
        figura_->setRotationDeg(std::sin(t * 6 * M_PI) * 12 * (1 - t));
        break;
    }
    case Recorrido::Hacia: {
        // Runs in from the side of the table and hops at the seat.
        const double llegada = std::min(1.0, t / 0.5);
        // Two hops of up to 14 each, once the run has ended at t = 0.5.
        const double salto = t > 0.5 ? std::abs(std::sin((t - 0.5) * 4 * M_PI)) * 14 : 0;
        // Drawn facing right: mirrored when it runs leftward.
        figura_->setScaleX(hasta_.x() < desde_.x() ? -1.1 : 1.1);
        figura_->setScaleY(1.1);
        figura_->setPos(desde_ + (hasta_ - desde_) * suave(llegada) - QPointF(0, salto));
        figura_->setRotationDeg(0);
        break;
    }
    case Recorrido::Entre: {
        // Flies along an arc from one seat to the other and settles.
        const double vuelo = std::min(1.0, t / 0.7);
        const QPointF recta = desde_ + (hasta_ - desde_) * suave(vuelo);
        const double arco = std::sin(vuelo * M_PI) * 90;
        figura_->setPos(recta - QPointF(0, arco));
        figura_->setScaleXY(0.8 + 0.4 * std::sin(vuelo * M_PI));
        // One full turn that unwinds to 0 at t = 0.7, so the gift lands upright.
        figura_->setRotationDeg((1 - vuelo) * 360);
        break;
    }
    }
}
