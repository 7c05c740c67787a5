/*
 * Shows the room's tables as a scrolling column of reused tiles, so the number of tiles follows
 * the window height and not the number of tables. A new table, a tab change or a moved scrollbar
 * just sets shouldScroll_; on the next frame cuadro() turns the scrollbar's percentage into a
 * pixel offset and calls scrollPass, which moves and recycles tiles and ends in redrawTable, where
 * tiles get their tables. That frame work waits for init(), and the scrollbar and mask wait for
 * the stage. A table's state decides which of the two lists holds it, and a state change refiles
 * it.
 */
#include "UI/lobby/ContenedorMesas.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPestana.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/lobby/PanelClave.h"
#include "UI/lobby/clipMesa.h"
#include "UI/scroll/VerticalScrollbar.h"
#include "core/Factory.h"
#include "model/Mesa.h"
#include "platform/HostPage.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QPainter>
#include <cmath>

using platform::View;
namespace E = platform::ViewEvents;

namespace {
constexpr double ANCHO_LISTA = clipMesa::ANCHO;
constexpr double ALTO_PESTANA = 30;
constexpr double Y_VENTANA = ContenedorMesas::ALTO_PESTANAS;
constexpr double X_BARRA = ANCHO_LISTA + 6;
constexpr double ANCHO_BARRA = 16;
// With a gap of 6 and a bar of 16 this holds for a tile width of 500, so a change to
// clipMesa::ANCHO has to be matched in ContenedorMesas::ANCHO.
static_assert(X_BARRA + ANCHO_BARRA == ContenedorMesas::ANCHO);
constexpr double ALTO_THUMB = 44;

// Also drops entries whose table has been deleted, so the list is left without nulls.
void quitar(QList<QPointer<Mesa>>& lista, Mesa* mesa)
{
    lista.removeIf([mesa](const QPointer<Mesa>& m) { return m == mesa || !m; });
}

QList<Mesa*> vivas(const QList<QPointer<Mesa>>& lista)
{
    QList<Mesa*> r;
    r.reserve(lista.size());
    for (const QPointer<Mesa>& m : lista)
        if (m)
            r.append(m);
    return r;
}
} // namespace

// construir() comes first because etiquetar and the listeners work through the pointers it sets.
// dejoDeJugar() gives the create buttons their click listener, so the view starts in the
// not-playing state.
ContenedorMesas::ContenedorMesas(View* parent, double altoVentana)
    : View(QStringLiteral("contenedorMesas"), parent), alto_(altoVentana)
{
    construir();
    Idioma::registrar(this, &ContenedorMesas::etiquetar);
    try {
        platform::Services::hostPage().captureMouseWheel(true);
    } catch (const std::logic_error&) {
        qCDebug(lcLobby) << "no host page to take the mouse wheel";
    }
    // The parent may already be on the stage, and then this event has passed; the direct call
    // below covers that case, and puesto_ keeps the set-up to a single run.
    addEventListener(E::ADDED_TO_STAGE, this, [this](const platform::Event&) { alPonerseEnPantalla(); });
    if (onStage())
        alPonerseEnPantalla();
    // Tabs, create buttons and the frame's pass work from the start; the scrollbar needs the stage.
    botonMesas_->addEventListener(E::CLICK, this,
                                  [this](const platform::Event&) { mostrarDisponibles(true); });
    botonMesasLlenas_->addEventListener(E::CLICK, this,
                                        [this](const platform::Event&) { mostrarDisponibles(false); });
    dejoDeJugar();
    cuadro_ = platform::Services::scheduler().onFrame([this] { cuadro(); }, this);
    mostrarDisponibles(true);
}

// Tables may outlive this view and their listeners capture it, so they are taken off here. The
// scrollbar goes while the thumb, track and arrows it was given still exist.
ContenedorMesas::~ContenedorMesas()
{
    for (const QPointer<Mesa>& m : disponibles_ + noDisponibles_)
        if (m)
            m->removeListenersOf(this);
    scrollbar_.reset();
}

void ContenedorMesas::construir()
{
    botonMesas_ = new BotonPestana(QStringLiteral("botonMesas"), {160, ALTO_PESTANA}, this);
    botonMesasLlenas_ = new BotonPestana(QStringLiteral("botonMesasLlenas"), {160, ALTO_PESTANA}, this);
    botonMesasLlenas_->setPos(164, 0);
    botonCrearMesa_ = new BotonComun(QStringLiteral("botonCrearMesa"), {140, ALTO_PESTANA + 2},
                                     EstiloBoton::Principal, true, this);
    // Flush with the right edge of the view: 500 + 16 + 6 - 140 = 382, and 382 + 140 = 522.
    botonCrearMesa_->setPos(ANCHO_LISTA + ANCHO_BARRA + 6 - 140, -1);
    botonCrearMesa2_ = new BotonComun(QStringLiteral("botonCrearMesa2"), {160, ALTO_PESTANA + 4},
                                      EstiloBoton::Principal, true, this);
    botonCrearMesa2_->setPos((ANCHO_LISTA - 160) / 2, Y_VENTANA + alto_ + 8);

    const QRectF ventana(0, 0, ANCHO_LISTA, alto_);
    auto* fondo = new View(QStringLiteral("fondoLista"), this);
    ArteUI::pintar(fondo, ventana.adjusted(-3, -3, 3, 3), QStringLiteral("contenedorMesas/fondo"),
                   [ventana](QPainter& p) { DibujoUI::campo(p, ventana.adjusted(-3, -3, 3, 3), 10); });
    fondo->setPos(0, Y_VENTANA);
    fondo->setMouseEnabled(false);
    window_ = new View(QStringLiteral("window"), this);
    // An alpha of 1 in 255 cannot be seen, yet it gives the view a painted area of the list's
    // size, which later masks contenedor_.
    window_->setPainter(ventana, [ventana](QPainter& p) { p.fillRect(ventana, QColor(0, 0, 0, 1)); });
    window_->setPos(0, Y_VENTANA);
    window_->setMouseEnabled(false);
    contenedor_ = new View(QStringLiteral("contenedorListaMesas"), this);
    contenedor_->setPos(0, Y_VENTANA);

    up_ = BotonSimple::conIcono(QStringLiteral("up"), QRectF(0, 0, ANCHO_BARRA, ANCHO_BARRA),
                                Icono::FlechaArriba, FormaBoton::Cuadrado, this);
    up_->setPos(X_BARRA, Y_VENTANA);
    down_ = BotonSimple::conIcono(QStringLiteral("down"), QRectF(0, 0, ANCHO_BARRA, ANCHO_BARRA),
                                  Icono::FlechaAbajo, FormaBoton::Cuadrado, this);
    down_->setPos(X_BARRA, Y_VENTANA + alto_ - ANCHO_BARRA);
    track_ = new View(QStringLiteral("track"), this);
    // Leaves 2 pixels free at both arrows: for a window of 400 the track is 364 high and runs from
    // 54 to 418, and the down arrow starts at 420.
    const QRectF pista(0, 0, ANCHO_BARRA, alto_ - 2 * ANCHO_BARRA - 4);
    ArteUI::pintar(track_, pista, QStringLiteral("contenedorMesas/track"),
                   [pista](QPainter& p) { DibujoUI::campo(p, pista.adjusted(3, 0, -3, 0), 5); });
    track_->setPos(X_BARRA, Y_VENTANA + ANCHO_BARRA + 2);
    thumb_ = new View(QStringLiteral("thumb"), this);
    const QRectF t(0, 0, ANCHO_BARRA, ALTO_THUMB);
    ArteUI::pintar(thumb_, t, QStringLiteral("contenedorMesas/thumb"), [t](QPainter& p) {
        DibujoUI::cara(p, t.adjusted(2, 0, -2, 0), EstiloBoton::Principal, VisualBoton::Normal);
    });
    thumb_->setPos(X_BARRA, track_->y());
    thumb_->setHandCursor(true);

    panel_ = new PanelClave(this);
    panel_->setPos((ANCHO_LISTA - PanelClave::ANCHO) / 2, Y_VENTANA + (alto_ - PanelClave::ALTO) / 2);
}

void ContenedorMesas::alPonerseEnPantalla()
{
    // Coming back to the stage must not build a second scrollbar over the same thumb and track.
    if (puesto_)
        return;
    puesto_ = true;
    crearScrollbar();
    contenedor_->setMask(window_);
    shouldScroll_ = true;
}

void ContenedorMesas::crearScrollbar()
{
    scrollbar_ = std::make_unique<VerticalScrollbar>(platform::Stage::of(this), thumb_, track_, window_,
                                                     nullptr, up_, down_);
    scrollbar_->addEventListener(QString::fromLatin1(VerticalScrollbar::SCROLLING), this,
                                 [this](const platform::Event&) { shouldScroll_ = true; });
    // At the default height the bar appears with the fifth table: 4 * 87 = 348 fits into 400, 5 *
    // 87 = 435 does not.
    scrollbar_->setVisible(alto_ < double(ALTO_FILA) * listaMostrada().size());
}

void ContenedorMesas::etiquetar()
{
    botonCrearMesa_->etiquetar(Idioma::getEtiqueta("crearMesa"));
    botonCrearMesa2_->etiquetar(Idioma::getEtiqueta("crearMesa"));
    botonMesas_->etiquetar(Idioma::getEtiqueta("mesasDisponibles"));
    botonMesasLlenas_->etiquetar(Idioma::getEtiqueta("mesasLlenas"));
}

// The initial offset is -100, so this first pass to 0 counts as a scroll and creates the tiles;
// with an initial offset of 0 it would skip straight to redrawTable and find none to fill.
void ContenedorMesas::init()
{
    inited_ = true;
    scrollPass(0);
}

// The flag is cleared before the work, so a request raised during the pass is kept for the next
// frame. Deleted tables go before the height is measured. Ten tables are 870 high, 470 more than
// the window, so half way down the offset is 235; a list that fits gives 0.
void ContenedorMesas::cuadro()
{
    if (!shouldScroll_ || !inited_)
        return;
    shouldScroll_ = false;
    purgar();
    const double p = scrollbar_ ? scrollbar_->scrollPercent() : 0.0;
    const double resto = std::max(0.0, double(listaMostrada().size()) * ALTO_FILA - alto_);
    scrollPass(int(std::floor(p * resto)));
}

// Tiles move against the offset, those beyond the margin are released, and the gap is filled at
// the other end. From -100 to 0 with a height of 400, d is -100 and tiles are placed at 0, 87,
// 174, 261 and 348; 435 is past 420, so five are made. An unchanged offset goes straight to the
// redraw.
void ContenedorMesas::scrollPass(int o)
{
    const int d = containerOffset_ - o;
    if (d != 0) {
        containerOffset_ = o;
        for (clipMesa* t : std::as_const(clipsShown_))
            t->setY(t->y() + d);
        if (d < 0) {
            while (!clipsShown_.isEmpty() && clipsShown_.first()->y() + ALTO_FILA < -MARGEN)
                liberar(clipsShown_.takeFirst());
            // A jump longer than the column releases the whole of it, and filling then restarts
            // from the top of the window.
            double y = clipsShown_.isEmpty() ? 0 : clipsShown_.last()->y() + ALTO_FILA;
            while (y < alto_ + MARGEN) {
                clipMesa* t = tomarTile();
                if (!t)
                    break;
                t->setY(y);
                clipsShown_.append(t);
                y += ALTO_FILA;
            }
        } else {
            while (!clipsShown_.isEmpty() && clipsShown_.last()->y() >= alto_ + MARGEN)
                liberar(clipsShown_.takeLast());
            // Scrolling back fills upwards from the first tile, or from the window's bottom edge
            // when none is left.
            double y = clipsShown_.isEmpty() ? alto_ : clipsShown_.first()->y() - ALTO_FILA;
            while (y + ALTO_FILA > -MARGEN) {
                clipMesa* t = tomarTile();
                if (!t)
                    break;
                t->setY(y);
                clipsShown_.prepend(t);
                y -= ALTO_FILA;
            }
        }
        // Puts the column back on the row grid, starting with the row at the window's top edge. At
        // offset 100 the remainder is 13, so the tiles stand at -13, 74, 161 and so on. A tile may
        // thereby change rows, which is why redrawTable derives the row from the position.
        const int corrimiento = o % ALTO_FILA;
        for (int i = 0; i < clipsShown_.size(); ++i)
            clipsShown_.at(i)->setY(double(ALTO_FILA) * i - corrimiento);
        // Hidden only now: a tile freed and taken again in the same pass is not hidden and shown
        // again (each costs a walk over all its parts).
        for (clipMesa* t : clipsHidden_)
            t->setVisible(false);
    }
    redrawTable();
}

// Can run without a scroll, as after a state change: it compares what a tile holds with what its
// row should hold and sets up those that differ. Rows past the end of the list get null.
void ContenedorMesas::redrawTable()
{
    purgar();
    const QList<QPointer<Mesa>>& lista = listaMostrada();
    const int filas = int(lista.size());
    if (scrollbar_)
        scrollbar_->setVisible(alto_ < double(ALTO_FILA) * filas);
    const bool enMascara = contenedor_->hasMask();
    for (clipMesa* t : std::as_const(clipsShown_)) {
        // A tile in the margin outside the window waits until it scrolls in: filling it would
        // only lay out what the mask cuts away.
        if (enMascara && (t->y() >= alto_ || t->y() + clipMesa::ALTO <= 0))
            continue;
        // The tolerance keeps a position slightly short of a row boundary in the right row: -13 +
        // 100 + 5 = 92, and 92 / 87 rounds down to row 1.
        const int r = int(std::floor((t->y() + containerOffset_ + TOLERANCIA) / ALTO_FILA));
        Mesa* mesa = r >= 0 && r < filas ? lista.at(r).data() : nullptr;
        // A recycled tile shows no table but is still shown until it is set up.
        if (t->currentState() == QLatin1String(clipMesa::LIMPIAR) || t->mesa() != mesa ||
            (!mesa && t->isVisible()))
            t->mostrar(mesa);
    }
}

// Returns null once MAX_TILES tiles exist and none is waiting for reuse; callers then stop
// filling. cells_ counts tiles created and is not lowered when one is released.
clipMesa* ContenedorMesas::tomarTile()
{
    if (!clipsHidden_.empty()) {
        clipMesa* t = clipsHidden_.front();
        clipsHidden_.pop_front();
        return t;
    }
    if (cells_ >= MAX_TILES)
        return nullptr;
    clipMesa* t = Factory::registrada() ? Factory::crearClipMesa() : new clipMesa();
    contenedor_->addChild(t);
    ++cells_;
    return t;
}

void ContenedorMesas::liberar(clipMesa* tile)
{
    // It keeps its layout, so that the next table on the same layout is set up in place, and is
    // hidden at the end of the pass.
    tile->retirar();
    clipsHidden_.push_back(tile);
}

const QList<QPointer<Mesa>>& ContenedorMesas::listaMostrada() const
{
    return mostrarDisponibles_ ? disponibles_ : noDisponibles_;
}

void ContenedorMesas::purgar()
{
    disponibles_.removeIf([](const QPointer<Mesa>& m) { return !m; });
    noDisponibles_.removeIf([](const QPointer<Mesa>& m) { return !m; });
}

// Files the table at the end of the list its present state belongs to. There is no check for
// duplicates, so a table must be filed once until mesaCerrada takes it out.
void ContenedorMesas::agregarMesa(Mesa* mesa, bool scroll)
{
    if (!mesa)
        return;
    mesa->addEventListener(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), this,
                           [this, m = QPointer<Mesa>(mesa)](const platform::Event&) {
                               if (m)
                                   alCambiarEstado(m);
                           });
    // A table deleted without mesaCerrada leaves its row at the next pass.
    disconnect(mesa, &QObject::destroyed, this, nullptr);
    // Just asks for a pass and does not touch the dying table; by then the weak pointer is null
    // and purgar drops the row.
    connect(mesa, &QObject::destroyed, this, [this] { shouldScroll_ = true; });
    (mesa->estado() == Mesa::ESTADO_ABIERTA ? disponibles_ : noDisponibles_).append(mesa);
    if (scroll)
        shouldScroll_ = true;
}

void ContenedorMesas::mesaCerrada(Mesa* mesa, bool scroll)
{
    if (!mesa)
        return;
    mesa->removeListenersOf(this);
    disconnect(mesa, &QObject::destroyed, this, nullptr);
    // The lists are searched instead of asking for the state: on a state change the table already
    // reports the new state while it is still filed under the old one.
    if (disponibles_.contains(mesa))
        quitar(disponibles_, mesa);
    else
        quitar(noDisponibles_, mesa);
    if (scroll)
        shouldScroll_ = true;
}

// Refiling moves the table to the end of its list, even when it stays in the same tab. The redraw
// is immediate and keeps the scroll offset.
void ContenedorMesas::alCambiarEstado(Mesa* mesa)
{
    mesaCerrada(mesa, false);
    agregarMesa(mesa, false);
    redrawTable();
}

QList<Mesa*> ContenedorMesas::mesasDisponibles() const
{
    return vivas(disponibles_);
}

QList<Mesa*> ContenedorMesas::mesasNoDisponibles() const
{
    return vivas(noDisponibles_);
}

// The constructor calls this before the scrollbar exists, hence the test. If the offset stays the
// same, the pass still swaps the tables, because the tiles' tables no longer match the list.
void ContenedorMesas::mostrarDisponibles(bool disponibles)
{
    mostrarDisponibles_ = disponibles;
    if (disponibles) {
        botonMesas_->seleccionar();
        botonMesasLlenas_->deseleccionar();
    } else {
        botonMesasLlenas_->seleccionar();
        botonMesas_->deseleccionar();
    }
    if (scrollbar_)
        scrollbar_->reset();
    shouldScroll_ = true;
}

// Undone by dejoDeJugar(), which attaches the click listeners again. pedirCrearMesa tests jugando_
// as well, so no request leaves while the user plays.
void ContenedorMesas::jugar()
{
    jugando_ = true;
    for (BotonComun* b : {botonCrearMesa_, botonCrearMesa2_}) {
        b->setEnabled(false);
        b->removeListenersOf(this);
    }
}

void ContenedorMesas::dejoDeJugar()
{
    jugando_ = false;
    for (BotonComun* b : {botonCrearMesa_, botonCrearMesa2_}) {
        b->setEnabled(true);
        b->addEventListener(E::CLICK, this, [this](const platform::Event&) { pedirCrearMesa(); });
    }
}

void ContenedorMesas::pedirCrearMesa()
{
    if (jugando_)
        return;
    dispatchEvent(platform::Event(QString::fromLatin1(EVENT_MOSTRAR_CREAR_MESA)));
}

void ContenedorMesas::mostrarPanelPassword(clipMesa* tile)
{
    if (!tile || !tile->mesa())
        return;
    panel_->abrir(tile->mesa(), tile->posicionElegida());
}
