/*
 * Drives a scrollbar built from views supplied by the caller, moving a content view behind a
 * window view. The shared state is scrollPercent_, a fraction from 0 to 1. Dragging derives it
 * from the thumb's place, while arrows and wheel set it through fijarFraccion, which then places
 * the thumb. Either way the content glides to the matching y by tween, and PRESSED, SCROLLING and
 * RELEASED events tell listeners about the progress.
 */
#include "UI/scroll/VerticalScrollbar.h"

#include "UI/ConstantesControles.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/View.h"

namespace C = ConstantesControles;
namespace E = platform::ViewEvents;
using platform::Event;

namespace {
// Listeners are registered under these keys, so ending a drag removes its own without touching the
// wheel's.
constexpr auto CLAVE_ARRASTRE = "arrastre";
constexpr auto CLAVE_RUEDA = "rueda";
} // namespace

VerticalScrollbar::VerticalScrollbar(platform::Stage* stage, platform::View* thumb, platform::View* track,
                                     platform::View* window, platform::View* content, platform::View* up,
                                     platform::View* down)
    : stage_(stage), thumb_(thumb), track_(track), window_(window), content_(content), up_(up), down_(down),
      speed_(C::VELOCIDAD_FLECHAS), wheelSpeed_(C::VELOCIDAD_RUEDA)
{
    if (track_ && thumb_) {
        // Limits come from the sizes at construction: a track at y 10, 200 high, with a thumb of
        // 40 gives a range of 160 and thumb positions from 10 to 170.
        topLimit_ = track_->y();
        // A thumb taller than its track has nowhere to go; it stays at the top.
        thumbRange_ = std::max(0.0, track_->height() - thumb_->height());
        bottomLimit_ = topLimit_ + thumbRange_;
    }
    if (window_ && content_)
        contentRange_ = content_->height() - window_->height();
    if (thumb_)
        thumb_->addEventListener(E::MOUSE_DOWN, this, [this](const Event& e) { empezarArrastre(e); });
    if (up_)
        up_->addEventListener(E::MOUSE_DOWN, this, [this](const Event&) { empezarFlecha(-1); });
    if (down_)
        down_->addEventListener(E::MOUSE_DOWN, this, [this](const Event&) { empezarFlecha(1); });
    setWheelEnabled(true);
}

VerticalScrollbar::~VerticalScrollbar()
{
    // The listeners capture this object, so they are taken off whichever of these still exist.
    for (platform::EventDispatcher* d : std::initializer_list<platform::EventDispatcher*>{
             stage_.data(), thumb_.data(), up_.data(), down_.data()})
        if (d)
            d->removeListenersOf(this);
}

// Nothing is hidden: the parts change alpha, and the thumb and arrows stop or resume taking the
// mouse.
void VerticalScrollbar::setVisible(bool on)
{
    const double alpha = on ? C::ALPHA_HABILITADO : C::ALPHA_DESHABILITADO;
    for (platform::View* v : {thumb_.data(), track_.data(), up_.data(), down_.data()})
        if (v)
            v->setAlpha(alpha);
    for (platform::View* v : {thumb_.data(), up_.data(), down_.data()})
        if (v)
            v->setMouseEnabled(on);
}

void VerticalScrollbar::reset()
{
    if (thumb_ && track_)
        thumb_->setY(track_->y());
    if (window_ && content_) {
        // A tween still running would carry the content away from the top again.
        platform::Tween::killTweensOf(content_);
        content_->setY(window_->y());
    }
    scrollPercent_ = 0;
}

void VerticalScrollbar::setWheelEnabled(bool on)
{
    if (!stage_)
        return;
    if (on)
        stage_->addEventListener(
            E::MOUSE_WHEEL, this, [this](const Event& e) { alRueda(e); }, platform::Hold::Weak, CLAVE_RUEDA);
    else
        stage_->removeEventListener(E::MOUSE_WHEEL, this, CLAVE_RUEDA);
}

void VerticalScrollbar::empezarArrastre(const Event& e)
{
    const auto* p = e.as<platform::PointerEvent>();
    if (!p || !thumb_)
        return;
    const QPointF enPadre = thumb_->parentView() ? p->localPos(thumb_->parentView()) : p->stagePos;
    // Remembers where the thumb was taken so it does not jump: taken at 55 with its top at 50, the
    // offset is 5, and a pointer at 80 puts the top at 75. Both values are in the parent's
    // coordinates, as the thumb's y is.
    yOffset_ = enPadre.y() - thumb_->y();
    presionado_ = true;
    if (stage_) {
        stage_->addEventListener(
            E::MOUSE_MOVE, this, [this](const Event& m) { arrastrar(m); }, platform::Hold::Weak,
            CLAVE_ARRASTRE);
        stage_->addEventListener(
            E::MOUSE_UP, this, [this](const Event&) { alSoltar(); }, platform::Hold::Weak, CLAVE_ARRASTRE);
    }
    avisar(PRESSED);
}

void VerticalScrollbar::arrastrar(const Event& e)
{
    const auto* p = e.as<platform::PointerEvent>();
    if (!p || !thumb_ || !track_)
        return;
    const QPointF enPadre = thumb_->parentView() ? p->localPos(thumb_->parentView()) : p->stagePos;
    thumb_->setY(std::clamp(enPadre.y() - yOffset_, topLimit_, std::max(topLimit_, bottomLimit_)));
    // With the track at 10 and a range of 160, a thumb at 90 gives 0.5. A zero range would divide
    // by zero, so it counts as the top.
    scrollPercent_ = thumbRange_ > 0 ? std::clamp((thumb_->y() - track_->y()) / thumbRange_, 0.0, 1.0) : 0.0;
    moverContenido();
    avisar(SCROLLING);
}

void VerticalScrollbar::empezarFlecha(int sentido)
{
    sentidoFlecha_ = sentido;
    presionado_ = true;
    // The step repeats each frame until release, the first one coming on the next frame; sentido
    // is -1 for up and 1 for down.
    if (!cuadro_)
        cuadro_ = platform::Services::scheduler().onFrame([this] { pasoFlecha(); }, this);
    if (stage_)
        stage_->addEventListener(
            E::MOUSE_UP, this, [this](const Event&) { alSoltar(); }, platform::Hold::Weak, CLAVE_ARRASTRE);
    avisar(PRESSED);
}

void VerticalScrollbar::pasoFlecha()
{
    fijarFraccion(scrollPercent_ + sentidoFlecha_ * speed_);
}

// Ends both drags and arrow presses, which share the same key for MOUSE_UP. The presionado_ check
// limits RELEASED to one per press.
void VerticalScrollbar::alSoltar()
{
    if (stage_)
        stage_->removeEventListener(E::MOUSE_MOVE, this, CLAVE_ARRASTRE);
    if (stage_)
        stage_->removeEventListener(E::MOUSE_UP, this, CLAVE_ARRASTRE);
    if (cuadro_) {
        platform::Services::scheduler().cancel(cuadro_);
        cuadro_ = 0;
    }
    if (!presionado_)
        return;
    presionado_ = false;
    avisar(RELEASED);
}

void VerticalScrollbar::alRueda(const Event& e)
{
    // The wheel is heard across the whole stage, so it counts only over this bar or its window. A
    // positive delta lowers the fraction, towards the top.
    if (const auto* p = e.as<platform::PointerEvent>(); p && bajoElPuntero(p->stagePos))
        fijarFraccion(scrollPercent_ - p->delta * wheelSpeed_);
}

bool VerticalScrollbar::bajoElPuntero(const QPointF& stagePos) const
{
    for (const platform::View* v : {window_.data(), track_.data(), thumb_.data(), up_.data(), down_.data()})
        if (v && v->onStage() && v->stageBounds().contains(stagePos))
            return true;
    return false;
}

void VerticalScrollbar::fijarFraccion(double f)
{
    // Clamping here lets arrows and wheel overshoot freely; SCROLLING still goes out when the
    // fraction was already at an end.
    scrollPercent_ = std::clamp(f, 0.0, 1.0);
    moverContenido();
    colocarThumb();
    avisar(SCROLLING);
}

void VerticalScrollbar::colocarThumb()
{
    if (thumb_ && track_)
        thumb_->setY(scrollPercent_ * thumbRange_ + track_->y());
}

void VerticalScrollbar::moverContenido()
{
    if (!window_ || !content_)
        return;
    platform::ViewTween destino;
    // The content rises as the fraction grows: window at 20, range 300 and fraction 0.5 give 20 -
    // 150 = -130.
    destino.y = window_->y() - scrollPercent_ * contentRange_;
    // The content arrives only when the tween ends, so until then its y lags behind
    // scrollPercent_.
    platform::Tween::to(content_, C::DURACION_CONTENIDO_MS, destino);
}

void VerticalScrollbar::avisar(const char* tipo)
{
    dispatchEvent(platform::Event(QString::fromLatin1(tipo)));
}
