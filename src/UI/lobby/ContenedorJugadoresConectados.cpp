/*
 * Shows a long player list through a few recycled row views. Wheel and bar movements meet in
 * doScrollTo, which shifts the rows, trades those leaving the window with the spares in hidden_,
 * and then calls redrawCells to bind each row to a model position. That position is computed from
 * offset_ and the row's y, so y must be final before redrawing. Model changes refresh the bar, the
 * offset and the rows through alCambiarModelo.
 */
#include "UI/lobby/ContenedorJugadoresConectados.h"

#include "UI/lobby/clipJugadorConectado.h"
#include "UI/scroll/OurScrollBar.h"
#include "event/DataChangeEvent.h"
#include "event/NumberEvent.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"

#include <QPainter>
#include <cmath>

namespace {
int filaDe(double y)
{
    // Floor rather than a plain cast, so that a y of -5 gives row -1 and not row 0.
    return int(std::floor(y / ContenedorJugadoresConectados::ALTO_FILA));
}
} // namespace

ContenedorJugadoresConectados::ContenedorJugadoresConectados(double ancho, double alto,
                                                             platform::View* parent)
    : platform::View(QStringLiteral("contenedorJugadoresConectados"), parent), ancho_(ancho), alto_(alto)
{
    mascara_ = new platform::View(QStringLiteral("mascara"), this);
    const QRectF caja(0, 0, ancho - OurScrollBar::ANCHO, alto);
    mascara_->setPainter(caja, [caja](QPainter& p) { p.fillRect(caja, Qt::black); });
    window_ = new platform::View(QStringLiteral("window"), this);
    window_->setPos(mascara_->pos());
    window_->setMask(caja);
    // Empty parts of the window still take the wheel and keep clicks off what lies below.
    window_->setHitArea(caja);
    // The mask view only lends its position; the clipping comes from the rectangle given to
    // window_.
    mascara_->setVisible(false);

    scrollBar_ = new OurScrollBar(QStringLiteral("scrollBar"), alto, this);
    scrollBar_->setPos(ancho - OurScrollBar::ANCHO, 0);
    scrollBar_->wrapperHeight(int(alto));
    scrollBar_->contentHeight(0);
    scrollBar_->addEventListener(QString::fromLatin1(OurScrollBar::SCROLL_TO), this,
                                 [this](const platform::Event& e) {
                                     if (const auto* n = e.as<NumberEvent>())
                                         // The bar works in fractions of a pixel; a row offset is whole.
                                         doScrollTo(std::max(0, int(std::lround(n->qty))));
                                 });
    // The wheel moves the list three rows a step, through the bar so that its thumb follows.
    addEventListener(platform::ViewEvents::MOUSE_WHEEL, this, [this](const platform::Event& e) {
        if (const auto* p = e.as<platform::PointerEvent>())
            scrollBar_->scrollTo(offset_ - p->delta * 3 * ALTO_FILA);
    });
}

ContenedorJugadoresConectados::~ContenedorJugadoresConectados()
{
    dejarModelo();
}

void ContenedorJugadoresConectados::dejarModelo()
{
    // The model holds its listeners strongly: they go with the list.
    if (modelo_)
        modelo_->removeListenersOf(this);
    modelo_ = nullptr;
}

void ContenedorJugadoresConectados::setDataProvider(DataProvider* modelo)
{
    dejarModelo();
    modelo_ = modelo;
    if (modelo_)
        modelo_->addEventListener(QString::fromLatin1(DataChangeEvent::DATA_CHANGE), this,
                                  [this](const platform::Event&) { alCambiarModelo(); });
    seleccionado_ = nullptr;
    scrollBar_->contentHeight(contenido());
    scrollBar_->scrollTo(0);
    // On first use offset_ is -999, so this call is a real move and creates the rows. Later, with
    // the offset already at 0, it returns early, which is why redrawCells follows.
    doScrollTo(0);
    redrawCells();
}

DataProvider* ContenedorJugadoresConectados::dataProvider() const
{
    return modelo_;
}

int ContenedorJugadoresConectados::contenido() const
{
    return modelo_ ? int(ALTO_FILA) * modelo_->size() : 0;
}

void ContenedorJugadoresConectados::alCambiarModelo()
{
    if (seleccionado_ && !modelo_->contains(seleccionado_))
        seleccionado_ = nullptr;
    scrollBar_->contentHeight(contenido());
    // A shrunken list brings the offset back into range rather than showing empty rows.
    const int tope = std::max(0, contenido() - int(alto_));
    if (offset_ > tope) {
        scrollBar_->scrollTo(tope);
        doScrollTo(tope);
    }
    redrawCells();
}

// The click listener is attached only at creation. A reused row still has it, and adding it again
// would toggle the selection twice per click.
clipJugadorConectado* ContenedorJugadoresConectados::tomarFila()
{
    if (!hidden_.empty()) {
        clipJugadorConectado* fila = hidden_.back();
        hidden_.pop_back();
        return fila;
    }
    auto* fila = new clipJugadorConectado(ancho_ - OurScrollBar::ANCHO);
    window_->addChildAt(fila, 0);
    fila->addEventListener(platform::ViewEvents::CLICK, this,
                           [this, fila](const platform::Event&) { alClicFila(fila); });
    return fila;
}

void ContenedorJugadoresConectados::guardarFila(clipJugadorConectado* fila)
{
    fila->dispose();
    // Rows go back to the spares and are not deleted here, so cellCount() never falls.
    hidden_.push_back(fila);
}

void ContenedorJugadoresConectados::doScrollTo(int p)
{
    // Only the lower bound is enforced here; keeping within the content's end is up to the
    // callers.
    p = std::max(0, p);
    const int d = offset_ - p;
    if (d == 0)
        return;
    offset_ = p;
    for (clipJugadorConectado* fila : shown_)
        fila->setY(fila->y() + d);
    // Moving down from 0 to 30 with a height of 100 shifts the rows at 0 to 88 to -30 to 58. The
    // one at -30 is wholly above and becomes a spare, then a row is placed at 80.
    if (d < 0) {
        // Rows wholly above go to the spares; a long jump may send them all.
        while (!shown_.empty() && shown_.front()->y() < -ALTO_FILA) {
            guardarFila(shown_.front());
            shown_.pop_front();
        }
        for (double y = shown_.empty() ? 0 : shown_.back()->y() + ALTO_FILA; y < alto_; y += ALTO_FILA) {
            clipJugadorConectado* fila = tomarFila();
            fila->setY(y);
            shown_.push_back(fila);
        }
    } else {
        while (!shown_.empty() && shown_.back()->y() >= alto_) {
            guardarFila(shown_.back());
            shown_.pop_back();
        }
        for (double y = shown_.empty() ? alto_ : shown_.front()->y() - ALTO_FILA; y + ALTO_FILA > 0;
             y -= ALTO_FILA) {
            clipJugadorConectado* fila = tomarFila();
            fila->setY(y);
            shown_.push_front(fila);
        }
    }
    // Puts the rows back on an exact 22 px grid. At offset 30 the remainder is 8, so they stand at
    // -8, 14, 36 and so on, and the first maps to (30 - 8) / 22 = row 1.
    const int resto = p % int(ALTO_FILA);
    for (size_t k = 0; k < shown_.size(); ++k)
        shown_[k]->setY(ALTO_FILA * double(k) - resto);
    redrawCells();
}

void ContenedorJugadoresConectados::redrawCells()
{
    const int n = modelo_ ? modelo_->size() : 0;
    for (clipJugadorConectado* fila : shown_) {
        const int pos = filaDe(offset_ + fila->y());
        fila->setId(pos);
        // Rows past the model's end keep their number but get no player; alClicFila ignores clicks
        // on them by checking that number.
        fila->setJugador(pos >= 0 && pos < n ? modelo_->getItem(pos) : nullptr);
    }
    mostrarSeleccion();
}

void ContenedorJugadoresConectados::mostrarSeleccion()
{
    for (clipJugadorConectado* fila : shown_)
        fila->select(seleccionado_ && fila->jugador() == seleccionado_);
}

void ContenedorJugadoresConectados::alClicFila(clipJugadorConectado* fila)
{
    if (!modelo_ || fila->id() < 0 || fila->id() >= modelo_->size())
        return;
    Jugador* j = modelo_->getItem(fila->id());
    // Clicking the selected player again clears the selection. The event is sent in both cases,
    // after the highlight is updated, whereas setSelectedIndex changes the selection without
    // sending it.
    seleccionado_ = (j && j == seleccionado_) ? nullptr : j;
    mostrarSeleccion();
    dispatchEvent(platform::Event(QString::fromLatin1(EVENT_SELECCION)));
}

Jugador* ContenedorJugadoresConectados::selectedItem() const
{
    // Membership is checked again here, so a player who has left the model is not returned even
    // before the change event has cleared the selection.
    return modelo_ && seleccionado_ && modelo_->contains(seleccionado_) ? seleccionado_.data() : nullptr;
}

int ContenedorJugadoresConectados::selectedIndex() const
{
    if (!selectedItem())
        return -1;
    for (int i = 0; i < modelo_->size(); ++i)
        if (modelo_->getItem(i) == seleccionado_)
            return i;
    return -1;
}

void ContenedorJugadoresConectados::setSelectedIndex(int i)
{
    seleccionado_ = modelo_ && i >= 0 && i < modelo_->size() ? modelo_->getItem(i) : nullptr;
    mostrarSeleccion();
}
