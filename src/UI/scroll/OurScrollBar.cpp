/*
 * Draws a scrollbar and turns arrow clicks and track presses into content offsets. The owner
 * supplies the visible and content heights, and updateThumb derives the thumb's size, place and
 * visibility from them. User input ends in scrollTo, which raises SCROLL_TO and then moves the
 * thumb; the bar does not move the content itself. No offset is stored: it is computed from the
 * thumb's y and the current scale, so size, mode and position must change in a consistent order.
 */
#include "UI/scroll/OurScrollBar.h"

#include "UI/ConstantesControles.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "event/NumberEvent.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace E = platform::ViewEvents;
using platform::Event;

namespace {
constexpr double H = OurScrollBar::ALTO_FLECHA;
constexpr double W = OurScrollBar::ANCHO;
} // namespace

OurScrollBar::OurScrollBar(const QString& name, double alto, platform::View* parent)
    : platform::View(name, parent)
{
    track_ = new platform::View(QStringLiteral("track"), this);
    thumb_ = new platform::View(QStringLiteral("thumb"), this);
    // Presses on the thumb fall through to the track, whose listener starts the drag for both.
    thumb_->setMouseEnabled(false);
    up_ = BotonSimple::conIcono(QStringLiteral("up"), QRectF(0, 0, W, H), Icono::FlechaArriba,
                                FormaBoton::Cuadrado, this);
    // Drawn above its place: the arrow's lower edge is at its y.
    down_ = BotonSimple::conIcono(QStringLiteral("down"), QRectF(0, -H, W, H), Icono::FlechaAbajo,
                                  FormaBoton::Cuadrado, this);
    setHeight(alto);
    // The thumb height is still 0 during the call above, so setHeight skips updateThumb; from here
    // the thumb has a real size.
    altoThumb_ = altoPista_;
    colocarThumb(0);
    dibujarThumb();
    track_->addEventListener(E::MOUSE_DOWN, this, [this](const Event& e) {
        if (const auto* p = e.as<platform::PointerEvent>())
            agarrar(*p);
    });
    // An arrow click moves by one whole visible height; scrollTo holds the result within range.
    up_->addEventListener(E::CLICK, this, [this](const Event&) { scrollTo(offset() - wHeight_); });
    down_->addEventListener(E::CLICK, this, [this](const Event&) { scrollTo(offset() + wHeight_); });
    addEventListener(E::ADDED_TO_STAGE, this, [this](const Event&) { alPonerse(); });
    addEventListener(E::REMOVED_FROM_STAGE, this, [this](const Event&) { alQuitarse(); });
    updateThumb();
}

void OurScrollBar::setHeight(double h)
{
    // A bar 120 high leaves 90 for the track after two arrows of 15.
    altoPista_ = std::max(0.0, h - (H + H));
    track_->setY(H);
    down_->setY(std::max(h, H + H));
    dibujarPista();
    if (thumb_ && altoThumb_ > 0)
        updateThumb();
}

double OurScrollBar::height() const
{
    return altoPista_ + H + H;
}

void OurScrollBar::wrapperHeight(int h)
{
    wHeight_ = h;
    updateThumb();
}

void OurScrollBar::contentHeight(int h)
{
    cHeight_ = h;
    updateThumb();
}

double OurScrollBar::desplazamientoThumb() const
{
    return thumb_->y() - H;
}

double OurScrollBar::escala() const
{
    // With a track of 90, a visible height of 300 and content of 900, one thumb pixel stands for
    // 10 content pixels; the thumb is 30 high, and its travel of 60 covers the 600 that can
    // scroll.
    if (!agrandado_)
        return altoPista_ > 0 ? cHeight_ / altoPista_ : 0;
    // An enlarged thumb has less travel than its share would give, so the scale is based on that
    // travel. Track 90, visible 100 and content 9000 give a thumb of 20, a travel of 70 and 8900 /
    // 70, about 127 content pixels per thumb pixel.
    const double recorrido = altoPista_ - altoThumb_;
    return recorrido > 0 ? std::max(0, cHeight_ - wHeight_) / recorrido : 0;
}

double OurScrollBar::thumbDeContenido(double px) const
{
    const double e = escala();
    return e > 0 ? px / e : 0;
}

double OurScrollBar::offset() const
{
    return contenidoDeThumb(desplazamientoThumb());
}

void OurScrollBar::updateThumb()
{
    const double r = wHeight_ > 0 ? std::max(1.0, double(cHeight_) / wHeight_) : 1.0;
    setVisible(r > 1);
    const double natural = altoPista_ / r;
    // The minimum yields to the track: on a track shorter than ALTO_MIN_THUMB the thumb fills it.
    const double alto = std::min(altoPista_, std::max(natural, ALTO_MIN_THUMB));
    const double anterior = desplazamientoThumb();
    const double altoAnterior = altoThumb_;
    if (!agrandado_ && alto == natural) {
        const double r0 = altoThumb_ > 0 ? altoPista_ / altoThumb_ : 1.0;
        if (r != r0) {
            altoThumb_ = natural;
            // Keeps the content offset when the content grows. Track 90, visible 300, content from
            // 900 to 1200: r0 is 3 and r is 4, so a thumb at 30 moves to 22.5, and both places
            // stand for offset 300.
            const double nuevo = r > 0 ? anterior * r0 / r : 0;
            colocarThumb(std::clamp(nuevo, 0.0, std::max(0.0, altoPista_ - altoThumb_)));
        }
    } else {
        // At or leaving the shortest thumb the content offset in pixels is what stays.
        const double contenido = anterior * escalaAnterior_;
        altoThumb_ = alto;
        // Must be set, like altoThumb_, before thumbDeContenido runs, because escala() chooses its
        // formula by this flag.
        agrandado_ = natural < alto;
        colocarThumb(std::clamp(thumbDeContenido(contenido), 0.0, std::max(0.0, altoPista_ - altoThumb_)));
    }
    // Saved last, once height and mode are settled, for the next change to convert the thumb's
    // place back to pixels.
    escalaAnterior_ = escala();
    if (altoThumb_ != altoAnterior)
        dibujarThumb();
}

void OurScrollBar::scrollTo(double px)
{
    const double tope = std::max(0.0, double(cHeight_ - wHeight_));
    // std::clamp would let NaN through, so it is turned into the top; infinity clamps to the end.
    px = std::isnan(px) ? 0.0 : std::clamp(px, 0.0, tope);
    const double y = cHeight_ > 0 ? H + thumbDeContenido(px) : H;
    // Over a very long content (ten thousand players) a wheel step or an arrow click moves the
    // thumb by less than the tolerance; a whole pixel of content is still a move.
    if (std::abs(y - thumb_->y()) <= ConstantesControles::TOLERANCIA_SCROLL_PX && std::abs(px - offset()) < 1)
        return;
    // Listeners run before the thumb moves, so offset() still gives the old value inside them; the
    // wanted one is in the event.
    dispatchEvent(NumberEvent(QString::fromLatin1(SCROLL_TO), px));
    thumb_->setY(y);
}

bool OurScrollBar::isMaxed() const
{
    const double bordeInferior = desplazamientoThumb() + altoThumb_;
    return bordeInferior >= altoPista_ - H;
}

void OurScrollBar::colocarThumb(double desplazamiento)
{
    thumb_->setY(H + desplazamiento);
}

void OurScrollBar::dibujarPista()
{
    const QRectF caja(0, 0, W, altoPista_);
    ArteUI::pintar(track_, caja, QStringLiteral("barra/pista"),
                   [caja](QPainter& p) { DibujoUI::campo(p, caja.adjusted(2, 0, -2, 0), 5); });
}

void OurScrollBar::dibujarThumb()
{
    const QRectF caja(0, 0, W, std::max(0.0, altoThumb_));
    ArteUI::pintar(thumb_, caja, QStringLiteral("barra/thumb"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = caja.adjusted(2.5, 1, -2.5, -1);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, PaletaUI::ambarClaro());
        g.setColorAt(1, PaletaUI::ambar());
        const QPainterPath forma = DibujoUI::redondeado(r, 4);
        p.fillPath(forma, g);
        p.setPen(QPen(PaletaUI::ambarOscuro(), 1));
        p.drawPath(forma);
    });
}

// Only records the pointer and starts the frame callback; the first scroll comes on the next
// frame. The cuadro_ check keeps a second press from registering another callback.
void OurScrollBar::agarrar(const platform::PointerEvent& e)
{
    grabbed_ = true;
    mY_ = e.localPos(track_).y();
    if (!cuadro_)
        cuadro_ = platform::Services::scheduler().onFrame([this] { cadaCuadro(); }, this);
}

// Moves just update mY_, so several within one frame cause a single scroll.
void OurScrollBar::alMoverEnEscenario(const Event& e)
{
    if (!grabbed_)
        return;
    if (const auto* p = e.as<platform::PointerEvent>())
        mY_ = p->localPos(track_).y();
}

void OurScrollBar::soltar()
{
    grabbed_ = false;
    if (cuadro_) {
        platform::Services::scheduler().cancel(cuadro_);
        cuadro_ = 0;
    }
}

void OurScrollBar::cadaCuadro()
{
    if (!grabbed_ || altoPista_ <= 0)
        return;
    const double mitad = altoThumb_ / 2;
    // Centres the thumb on the pointer within the track. With track 90 and thumb 30, a pointer at
    // 70 puts the thumb at 55, and one at 85 is held to 75, putting it at 60, the end.
    const double c = std::clamp(mY_, mitad, std::max(mitad, altoPista_ - mitad));
    scrollTo(contenidoDeThumb(c - mitad));
}

void OurScrollBar::alPonerse()
{
    stage_ = platform::Stage::of(this);
    if (!stage_)
        return;
    // Listening on the stage lets a drag continue, and end, with the pointer outside the bar.
    stage_->addEventListener(E::MOUSE_MOVE, this, [this](const Event& e) { alMoverEnEscenario(e); });
    stage_->addEventListener(E::MOUSE_UP, this, [this](const Event&) { soltar(); });
}

void OurScrollBar::alQuitarse()
{
    if (stage_)
        stage_->removeListenersOf(this);
    stage_ = nullptr;
    // Once off the stage the release would go unheard, so the drag and its frame callback end
    // here.
    soltar();
}
