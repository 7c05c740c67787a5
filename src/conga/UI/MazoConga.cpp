/*
 * Shows the stock and the discard pile, animates cards between them and the seats, and turns
 * presses into requests to the scene. Hidden card sprites mark where flights start and end, while
 * the pile itself is a list of weak pointers whose last live entry is the top. List changes happen
 * at once and the animations follow, so a later operation finds the new pile even while cards are
 * still moving. Enabling puts listeners on the stock or the top card; a press disables everything
 * before the request goes out. Delayed work is owned by the widget, so that clearing can cancel
 * it.
 */
#include "conga/UI/MazoConga.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArteLobby.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/ventanas/ColorMesa.h"
#include "UI/ventanas/Ventana.h"
#include "config/Opciones.h"
#include "conga/CongaNetMsg.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "core/net/NetDealer.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/ViewEvents.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

using platform::View;
using platform::ViewEvents::CLICK;
using platform::ViewEvents::MOUSE_DOWN;

namespace {

// Lambdas cannot be compared, so a listener is found again by its key: a removal must use the key
// the listener was added with.
const QByteArray CLAVE_PILA = QByteArrayLiteral("mazoPila");
const QByteArray CLAVE_TOPE = QByteArrayLiteral("mazoTope");
const QByteArray CLAVE_AYUDA = QByteArrayLiteral("mazoAyuda");
const QByteArray CLAVE_GIN = QByteArrayLiteral("mazoGin");

constexpr QSizeF CARTA{60, 92};
constexpr QPointF SITIO_PILA{0, 0};
constexpr QPointF SITIO_POZO{96, 0};
constexpr QPointF SITIO_CORTAR{192, 0};
// The spot exceeds the card by 8 each way, which leaves a margin of 4 around a centred card.
constexpr QSizeF SPOT{68, 100};
constexpr int BOTE_MS = 450;

// The seats' points, by seat index.
constexpr QPointF COORDENADAS[] = {{0, 0}, {91, 507}, {116.6, -300}, {646.6, 91}, {-473.4, 91}};

View* flecha(const QString& nombre, View* padre, QPointF pos)
{
    auto* f = new View(nombre, padre);
    // The drawing's box runs from 24 above the position to 4 below it and is centred across, so
    // the position given is near the arrow's lower end.
    ArteUI::pintar(f, QRectF(-14, -24, 28, 28), QStringLiteral("mazoConga/flecha"),
                   &BazaPropiaParticularJuego::pintarFlecha);
    f->setPos(pos);
    f->setMouseEnabled(false);
    f->setVisible(false);
    return f;
}

// A dashed spot with a soft fill: where a card goes.
void pintarSpot(QPainter& p, const QColor& borde)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(borde, 2, Qt::DashLine));
    p.setBrush(QColor(0, 0, 0, 50));
    // The 2-pixel pen is centred on the outline; insetting the rectangle by 1 keeps the whole
    // stroke inside the spot's box.
    p.drawRoundedRect(QRectF(1, 1, SPOT.width() - 2, SPOT.height() - 2), 7, 7);
}

// The arrow bobs while it is shown.
void botar(View* f, bool arriba = true)
{
    // Hiding the arrow ends the chain: the next completion comes back here and starts no new
    // tween.
    if (!f->isVisible())
        return;
    // mostrarFlecha must have stored yBase first. With a base of -4 the arrow goes to -10, then
    // back to -4, taking 450 ms each way; working from the base rather than the current y keeps it
    // from drifting.
    const double base = f->property("yBase").toDouble();
    QPointer<View> v = f;
    platform::TweenOptions op;
    op.ease = platform::Ease::SineInOut;
    op.onComplete = [v, arriba] {
        if (v)
            botar(v, !arriba);
    };
    platform::Tween::to(f, BOTE_MS, {.y = base + (arriba ? -6.0 : 0.0)}, op);
}

void mostrarFlecha(View* f, bool mostrar)
{
    // The base is taken the first time, before any bounce has moved the arrow; reading y later
    // could catch it halfway up.
    if (!f->property("yBase").isValid())
        f->setProperty("yBase", f->y());
    // A bounce completed would start the next one: it stops, and the arrow goes back to its base.
    platform::Tween::killTweensOf(f, platform::TweenStop::Here);
    f->setY(f->property("yBase").toDouble());
    // Visibility is set before botar, which returns at once for a hidden arrow.
    f->setVisible(mostrar);
    if (mostrar)
        botar(f);
}

} // namespace

MazoConga::MazoConga(View* parent) : View(QStringLiteral("mazoConga"), parent)
{
    construir();
    // These two sprites stay as hidden markers: other methods read their position, size and
    // rotation to place new cards and aim flights.
    cartaMazo_->setVisible(false);
    carta_->setVisible(false);
    botonRobar_->setVisible(false);
    botonPasar_->setVisible(false);
    flechaPozo2_->setVisible(false);
    // Besides disabling, this first call stores the resting height of the four arrows and attaches
    // the cut spot's help listener.
    deshabilitarTodo();
    // Registered last, because etiquetar writes to a text field that construir creates.
    Idioma::registrar(this, &MazoConga::etiquetar);
}

MazoConga::~MazoConga() = default;

void MazoConga::construir()
{
    TextoUI::Formato f;
    f.tamanio = 13;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;

    pila_ = new View(QStringLiteral("pila"), this);
    ArteUI::pintar(pila_, QRectF(0, 0, CARTA.width() + 6, CARTA.height() + 6),
                   QStringLiteral("mazoConga/pila"), [](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       // A few card edges under the top back.
                       for (int i = 3; i >= 1; --i) {
                           p.setPen(QPen(QColor(0, 0, 0, 90), 1));
                           p.setBrush(QColor(0xF2, 0xEE, 0xE4));
                           p.drawRoundedRect(QRectF(i * 2, i * 2, CARTA.width(), CARTA.height()), 5, 5);
                       }
                       p.setPen(QPen(QColor(255, 255, 255), 2));
                       p.setBrush(QColor(0x1F, 0x4E, 0x9C));
                       p.drawRoundedRect(QRectF(0.5, 0.5, CARTA.width() - 1, CARTA.height() - 1), 5, 5);
                       p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
                       p.setBrush(Qt::NoBrush);
                       p.drawRoundedRect(QRectF(6, 6, CARTA.width() - 12, CARTA.height() - 12), 3, 3);
                   });
    pila_->setPos(SITIO_PILA);
    pila_->setWidth(CARTA.width());
    pila_->setHeight(CARTA.height());
    cantMazo_ =
        TextoUI::crear(QStringLiteral("cantMazo"), this, QRectF(0, CARTA.height() + 8, CARTA.width(), 18), f);

    cartaMazo_ = CartaJuego::deLaFamilia(QStringLiteral("cartaMazo"));
    addChild(cartaMazo_);
    cartaMazo_->setPos(SITIO_PILA);
    cartaMazo_->setWidth(CARTA.width());
    cartaMazo_->setHeight(CARTA.height());

    pozo_ = new View(QStringLiteral("pozo"), this);
    ArteUI::pintar(pozo_, QRectF(QPointF(), SPOT), QStringLiteral("mazoConga/pozo"),
                   [](QPainter& p) { pintarSpot(p, QColor(255, 255, 255, 120)); });
    pozo_->setPos(SITIO_POZO);
    carta_ = CartaJuego::deLaFamilia(QStringLiteral("carta"));
    addChild(carta_);
    // Centres the marker in the discard spot: (68 - 60) / 2 and (100 - 92) / 2 are both 4, so
    // cards come to rest at (100, 4).
    carta_->setPos(SITIO_POZO +
                   QPointF((SPOT.width() - CARTA.width()) / 2, (SPOT.height() - CARTA.height()) / 2));
    carta_->setWidth(CARTA.width());
    carta_->setHeight(CARTA.height());
    carta_->setMouseEnabled(false);

    pozoCortar_ = new View(QStringLiteral("pozoCortar"), this);
    ArteUI::pintar(pozoCortar_, QRectF(QPointF(), SPOT), QStringLiteral("mazoConga/pozoCortar"),
                   [](QPainter& p) { pintarSpot(p, QColor(0xFF, 0xC2, 0x2E, 200)); });
    pozoCortar_->setPos(SITIO_CORTAR);
    TextoUI::Formato fe = f;
    fe.tamanio = 12;
    etiquetaCortar_ = TextoUI::crear(QStringLiteral("etiqueta"), pozoCortar_,
                                     QRectF(2, SPOT.height() / 2 - 9, SPOT.width() - 4, 18), fe);

    flechaPila_ = flecha(QStringLiteral("flechaPila"), this, {CARTA.width() / 2, -4});
    flechaPozo_ = flecha(QStringLiteral("flechaPozo"), this, SITIO_POZO + QPointF(SPOT.width() / 2, -4));
    flechaPozoCortar_ =
        flecha(QStringLiteral("flechaPozoCortar"), this, SITIO_CORTAR + QPointF(SPOT.width() / 2, -4));
    // Stands on the same point as flechaPozo_ but belongs to the take-or-pass offer, so the offer
    // can show and hide its arrow separately.
    flechaPozo2_ = flecha(QStringLiteral("flechaPozo2"), this, SITIO_POZO + QPointF(SPOT.width() / 2, -4));

    botonRobar_ =
        new BotonComun(QStringLiteral("botonRobar"), {90, BotonComun::ALTO}, EstiloBoton::Principal);
    addChild(botonRobar_);
    // The Gin offer's buttons stand right of the pile, in the cut spot's place (no cut is offered
    // with the upcard) and clear of the seat across: below the piles they would cover the stock
    // count and the own melds' label.
    botonRobar_->setPos(SITIO_CORTAR.x(), Y_BOTONES_OFERTA);
    botonPasar_ =
        new BotonComun(QStringLiteral("botonPasar"), {90, BotonComun::ALTO}, EstiloBoton::Secundario);
    addChild(botonPasar_);
    botonPasar_->setPos(SITIO_CORTAR.x(), Y_BOTONES_OFERTA + BotonComun::ALTO + 6);

    bolsaPozo_ = new View(QStringLiteral("bolsaPozo"), this);
    ArteUI::pintar(bolsaPozo_, QRectF(0, 0, 30, 30), QStringLiteral("mazoConga/bolsa"),
                   [](QPainter& p) { ArteLobby::bolsa(p, QRectF(0, 0, 30, 30)); });
    bolsaPozo_->setPos(-78, 22);
    // The loop runs over the addresses of the members, so that the new views are stored in the
    // members and not in copies.
    for (View** m : {&moneda1_, &moneda2_}) {
        *m = new View(m == &moneda1_ ? QStringLiteral("moneda1") : QStringLiteral("moneda2"), this);
        ArteUI::pintar(*m, QRectF(0, 0, 12, 12), QStringLiteral("mazoConga/moneda"), [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1));
            p.setBrush(QColor(0xFF, 0xCC, 0x33));
            p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        });
    }
    moneda1_->setPos(-52, 42);
    moneda2_->setPos(-44, 46);
    pozoApuesta_ = TextoUI::crear(QStringLiteral("pozoApuesta"), this, QRectF(-96, 58, 66, 18), f);
}

// Null when the parent is not a CongaBaza, for instance before the widget is attached; the click
// handlers check for it.
CongaBaza* MazoConga::owner() const
{
    return dynamic_cast<CongaBaza*>(parentView());
}

std::optional<QPointF> MazoConga::getCoordenadas(int puesto)
{
    // Entry 0 of the table is a filler that lets seats index it directly. Seat 0 is refused here,
    // and callers take the empty result as having no point to fly from or to.
    if (puesto < 1 || puesto > 4)
        return std::nullopt;
    return COORDENADAS[puesto];
}

void MazoConga::setSemilla(quint32 semilla)
{
    // Zero must not become the state: shifts and exclusive-ors of zero give zero, so every later
    // turn would be the same.
    azar_ = semilla ? semilla : 1;
}

double MazoConga::giroAzar()
{
    // xorshift32: small, seeded, the same on every platform.
    azar_ ^= azar_ << 13;
    azar_ ^= azar_ >> 17;
    azar_ ^= azar_ << 5;
    // The remainder gives a fraction from 0 to 1 and bit 16 the direction. A remainder of 2500
    // gives 0.25, hence 3.75 degrees one way or the other.
    const double u = double(azar_ % 10001) / 10000.0;
    const double angulo = u * GIRO_MAX_TIRO;
    return (azar_ & 0x10000) ? -angulo : angulo;
}

CartaJuego* MazoConga::cartaTope() const
{
    // Searches from the end because a sprite deleted elsewhere leaves a null entry in the list,
    // and the last entry may be one of those.
    for (qsizetype i = listaCartasPozo_.size() - 1; i >= 0; --i)
        if (listaCartasPozo_[i])
            return listaCartasPozo_[i];
    return nullptr;
}

void MazoConga::agregarAListaPozo(CartaJuego* carta)
{
    if (carta)
        listaCartasPozo_.append(carta);
    acotarPozo();
}

void MazoConga::acotarPozo()
{
    if (listaCartasPozo_.size() <= MAX_CARTAS_POZO)
        return;
    // Dead entries go first, so that they do not cost a live card its place: 109 entries with one
    // null come down to 108 and nothing is deleted.
    listaCartasPozo_.removeAll(nullptr);
    while (listaCartasPozo_.size() > MAX_CARTAS_POZO) {
        CartaJuego* fondo = listaCartasPozo_.takeFirst();
        // The listener is taken off while the card still exists; after the delete there would be
        // nothing left to take it from.
        if (fondo == topeHabilitado_)
            habilitarTope(false);
        delete fondo;
    }
}

// ---- operations ----

void MazoConga::setCantCartasMazo(int cantidad)
{
    cantMazo_->setText(QString::number(cantidad));
    // An empty stock shows its count but no pile of backs.
    pila_->setVisible(cantidad > 0);
}

void MazoConga::habilitarRobarMazo()
{
    // Undoes an earlier esconderTodo, so the stock is on screen when the user is asked to draw.
    // This also shows the cut spot, which deshabilitarTodo hides.
    restaurarVisibilidad();
    mostrarFlecha(flechaPila_, true);
    pila_->setHandCursor(true);
    pilaHabilitada_ = true;
    pila_->addEventListener(
        MOUSE_DOWN, this, [this](const platform::Event&) { clickPila(); }, platform::Hold::Weak, CLAVE_PILA);
}

void MazoConga::habilitarRobarPozo()
{
    mostrarFlecha(flechaPozo_, true);
    habilitarTope(true);
}

void MazoConga::habilitarTope(bool on)
{
    // The former top is released before another is chosen, so at most one card carries the
    // listener. Call this again after the top changes: the listener stays with the card and does
    // not move to the new top.
    if (topeHabilitado_) {
        topeHabilitado_->removeEventListener(MOUSE_DOWN, this, CLAVE_TOPE);
        topeHabilitado_->setHandCursor(false);
    }
    topeHabilitado_ = nullptr;
    if (!on)
        return;
    CartaJuego* tope = cartaTope();
    if (!tope)
        return; // only the arrow shows
    topeHabilitado_ = tope;
    tope->setHandCursor(true);
    tope->addEventListener(
        MOUSE_DOWN, this, [this](const platform::Event&) { clickPozoTope(); }, platform::Hold::Weak,
        CLAVE_TOPE);
}

void MazoConga::deshabilitarTodo()
{
    ocultarFlechas();
    botonRobar_->setVisible(false);
    botonPasar_->setVisible(false);
    pozoCortar_->setVisible(false);
    for (View* v : {static_cast<View*>(carta_), pila_, pozo_, pozoCortar_})
        v->setHandCursor(false);
    pila_->removeEventListener(MOUSE_DOWN, this, CLAVE_PILA);
    pilaHabilitada_ = false;
    habilitarTope(false);
    // The help click is attached here and not in construir, so the spot still answers with an
    // explanation while the draws are disabled.
    pozoCortar_->addEventListener(
        CLICK, this, [this](const platform::Event&) { clickAyudaCortar(); }, platform::Hold::Weak,
        CLAVE_AYUDA);
}

void MazoConga::ocultarFlechas()
{
    // Going through mostrarFlecha also stops the bounce and puts the arrow back at its base, which
    // a plain setVisible would not do.
    for (View* f : {flechaPila_, flechaPozo_, flechaPozoCortar_, flechaPozo2_})
        mostrarFlecha(f, false);
}

void MazoConga::esconderTodo()
{
    for (View* v : {bolsaPozo_, moneda1_, moneda2_, static_cast<View*>(cantMazo_), pila_, pozo_, pozoCortar_,
                    static_cast<View*>(pozoApuesta_)})
        v->setVisible(false);
    // The pile's cards are children of the widget and not of pozo_, so hiding the spot does not
    // hide them.
    for (const QPointer<CartaJuego>& c : listaCartasPozo_)
        if (c)
            c->setVisible(false);
}

void MazoConga::restaurarVisibilidad()
{
    for (View* v : {bolsaPozo_, moneda1_, moneda2_, static_cast<View*>(cantMazo_), pila_, pozo_, pozoCortar_,
                    static_cast<View*>(pozoApuesta_)})
        v->setVisible(true);
}

// The new sprite is a child of the widget but not yet in the pile's list; the caller places it and
// then adds it. Its size is copied from the hidden marker.
CartaJuego* MazoConga::nuevaCartaPozo(const Carta* carta)
{
    CartaJuego* c = CartaJuego::deLaFamilia();
    if (carta)
        c->valorCarta(carta);
    c->setMouseChildren(false);
    c->setWidth(carta_->width());
    c->setHeight(carta_->height());
    addChild(c);
    return c;
}

void MazoConga::agregarCartaPozo(const Carta& carta, int puesto)
{
    CartaJuego* c = nuevaCartaPozo(&carta);
    c->setRotationDeg(carta_->rotationDeg());
    const std::optional<QPointF> desde = getCoordenadas(puesto);
    // Without a seat point the card appears in place with the marker's rotation. Otherwise it
    // flies in and turns 5 degrees per seat number, so seat 3 ends at 15.
    if (puesto == 0 || !desde) {
        c->setPos(carta_->pos());
    } else {
        c->setPos(*desde);
        platform::Tween::to(c, VUELO_MS, {.x = carta_->x(), .y = carta_->y(), .rotation = 5.0 * puesto});
    }
    agregarAListaPozo(c);
}

void MazoConga::agregarCartaPozoTrasVuelo(const Carta& carta, int vueloMs)
{
    agregarCartaPozo(carta, 0);
    // This is the card just added: trimming the pile takes from the bottom, so the new top
    // survives it.
    QPointer<CartaJuego> c = cartaTope();
    if (!c)
        return;
    c->setVisible(false);
    // Passing the widget as owner lets limpiar cancel the drawing if the table is cleared before
    // the delay ends.
    platform::Services::scheduler().callLater(
        vueloMs,
        [this, c] {
            // Unless taken meanwhile (then it shows in its own flight) or the pile is hidden.
            if (c && listaCartasPozo_.contains(c) && pozo_->isVisible())
                c->setVisible(true);
        },
        this);
}

void MazoConga::jugadorTiraCarta(const Carta& carta, int puesto)
{
    const std::optional<QPointF> desde = getCoordenadas(puesto);
    if (!desde) {
        agregarCartaPozo(carta, 0);
        return;
    }
    CartaJuego* c = nuevaCartaPozo(&carta);
    c->setPos(*desde);
    // Another player's discard lands at a random angle of up to 15 degrees either way, unlike the
    // fixed angle per seat in agregarCartaPozo.
    platform::Tween::to(c, VUELO_MS, {.x = carta_->x(), .y = carta_->y(), .rotation = giroAzar()});
    // Added while still in flight, so a take that arrives within those 500 ms finds this card as
    // the top.
    agregarAListaPozo(c);
}

// The caller must already have removed the card from the pile's list, or it would still count as a
// pile card until the flight ends.
void MazoConga::volarYQuitar(CartaJuego* c, const QPointF& destino, double giro)
{
    QPointer<CartaJuego> v = c;
    platform::TweenOptions op;
    // The weak pointer covers a card deleted in mid-flight. The card leaves the display at once,
    // but its deletion waits for the event loop because this callback runs from the card's own
    // tween.
    op.onComplete = [v] {
        if (v) {
            v->removeFromParent();
            v->deleteLater();
        }
    };
    platform::Tween::to(c, VUELO_MS, {.x = destino.x(), .y = destino.y(), .rotation = giro}, op);
}

void MazoConga::robarPozo(int puesto)
{
    const std::optional<QPointF> hasta = getCoordenadas(puesto);
    CartaJuego* tope = cartaTope();
    if (!tope)
        return;
    // The listener goes before the flight starts, so a press on the departing card cannot send a
    // request.
    if (tope == topeHabilitado_)
        habilitarTope(false);
    // Off the list before it flies, so the card beneath is the top at once for whatever comes
    // next.
    listaCartasPozo_.removeAll(tope);
    if (!hasta) {
        // A seat without a point: the card leaves the pile without a flight.
        delete tope;
        return;
    }
    tope->bringToFront();
    // The user's discard still waiting for its drawing flies from the pile all the same.
    if (pozo_->isVisible())
        tope->setVisible(true);
    volarYQuitar(tope, *hasta, tope->rotationDeg());
}

void MazoConga::robarMazoJugador(int puesto)
{
    const std::optional<QPointF> hasta = getCoordenadas(puesto);
    if (!hasta)
        return;
    // A finished flight deletes its sprite and leaves a null here; once those are removed, the
    // size is the number of cards still in the air. With 8 flying, the ninth draw is skipped, and
    // just its animation is lost, since the count shown is set by setCantCartasMazo.
    vuelosRobo_.removeAll(nullptr);
    if (vuelosRobo_.size() >= MAX_VUELOS_ROBO) {
        qCDebug(lcMesa) << "a draw from the stock not animated: too many in the air";
        return;
    }
    CartaJuego* c = CartaJuego::deLaFamilia();
    vuelosRobo_.append(c);
    c->setMouseEnabled(false);
    addChild(c);
    c->setPos(cartaMazo_->pos());
    c->setWidth(cartaMazo_->width());
    c->setHeight(cartaMazo_->height());
    c->setRotationDeg(cartaMazo_->rotationDeg());
    // The card turns 90 degrees per seat number on its way, so seat 2 ends at 180.
    volarYQuitar(c, *hasta, 90.0 * puesto);
}

CartaJuego* MazoConga::sacarCartaPila()
{
    CartaJuego* tope = cartaTope();
    listaCartasPozo_.removeAll(nullptr);
    if (!tope)
        return nullptr;
    if (tope == topeHabilitado_)
        habilitarTope(false);
    tope->removeEventListener(MOUSE_DOWN, this, CLAVE_TOPE);
    listaCartasPozo_.removeAll(tope);
    // From here the sprite has no parent and is in no list, so the caller must attach it or delete
    // it.
    tope->removeFromParent();
    // The card may be a discard still hidden until its delayed drawing. That callback no longer
    // finds it in the pile, so it has to be shown here.
    tope->setVisible(true);
    return tope;
}

void MazoConga::darVueltaPozo()
{
    // The pile is the turned one at once, so that a discard or a take that follows builds on it;
    // only the cards' flights to the stock wait.
    listaCartasPozo_.removeAll(nullptr);
    if (listaCartasPozo_.isEmpty())
        return;
    // The top card (the list's last) stays and goes on showing as the pile's top.
    QPointer<CartaJuego> queda = listaCartasPozo_.takeLast();
    // With A, B and C from bottom to top, C stays as the new pile while A and B go to the stock. A
    // pile of one card leaves this list empty and nothing flies.
    const QList<QPointer<CartaJuego>> van = listaCartasPozo_;
    listaCartasPozo_ = {queda};
    vanAlMazo_.removeAll(nullptr);
    // The departing cards are in the pile's list no more; keeping them here lets limpiarPozo
    // delete them if the table is cleared before they have flown.
    vanAlMazo_ << van;
    platform::Services::scheduler().callLater(
        VUELTA_DEMORA_MS, [this, van] { vuelta(van); }, this);
}

void MazoConga::vuelta(const QList<QPointer<CartaJuego>>& van)
{
    const double anchoM = cartaMazo_->width(), altoM = cartaMazo_->height();
    for (qsizetype i = 0; i < van.size(); ++i) {
        CartaJuego* c = van[i];
        if (!c)
            continue;
        if (c == topeHabilitado_)
            habilitarTope(false);
        c->bringToFront();
        // Cards leave one after another, 300 ms apart from the bottom up: the third starts at 600
        // ms, which is 1000 ms after the turn-over was asked for.
        const int inicio = int(i) * VUELTA_PASO_MS;
        QPointer<CartaJuego> v = c;
        platform::Tween::delayedCall(c, inicio, [this, v, anchoM, altoM] {
            if (!v)
                return;
            v->setVisible(true);
            // The flip takes its duration as a fraction, here 0.3; the floating divisor matters,
            // since 300 / 1000 in integers would be 0.
            v->mostrarReversoFlip(VUELTA_GIRO_MS / 1000.0);
            // Sizes are read before the tweens change them, because the swelling and the landing
            // point both derive from them. A 60 by 92 card swells towards 84 by 128.8.
            const double w = v->width(), h = v->height();
            platform::Tween::to(v, VUELTA_MOVER_MS,
                                {.width = w * VUELTA_ESCALA, .height = h * VUELTA_ESCALA});
            platform::TweenOptions encoger;
            // The shrink to the stock's size is held back for 300 ms, the time given to the flip.
            encoger.delayMs = VUELTA_GIRO_MS;
            encoger.ease = platform::Ease::QuartInOut;
            platform::Tween::to(v, VUELTA_MOVER_MS, {.width = anchoM, .height = altoM}, encoger);
            platform::TweenOptions mover;
            mover.onComplete = [v] {
                if (v) {
                    v->removeFromParent();
                    v->deleteLater();
                }
            };
            platform::Tween::to(v, VUELTA_MOVER_MS,
                                {.x = cartaMazo_->x() + 0.6 * w,
                                 .y = cartaMazo_->y() - h / 4,
                                 .rotation = cartaMazo_->rotationDeg()},
                                mover);
        });
    }
}

void MazoConga::limpiarPozo()
{
    // Comes before the deletes so that the listener is removed from a card that still exists.
    habilitarTope(false);
    for (const QPointer<CartaJuego>& c : listaCartasPozo_)
        delete c.data();
    listaCartasPozo_.clear();
    // Cards still due to fly to the stock are deleted too. The member is emptied first, so the
    // loop walks a list of its own; entries already null are harmless to delete.
    for (const QPointer<CartaJuego>& c : std::exchange(vanAlMazo_, {}))
        delete c.data();
}

void MazoConga::limpiar()
{
    // Cancelled first, so that no waiting drawing or turn-over runs on the cleared table.
    platform::Services::scheduler().cancelOwner(this);
    limpiarPozo();
    deshabilitarTodo();
    pozoApuesta_->setText({});
    cantMazo_->setText({});
}

void MazoConga::mostrarPozoApuesta(double cantidad)
{
    pozoApuesta_->setText(NetDealer::decimal(cantidad));
}

void MazoConga::avisoRobarPozo()
{
    for (View* f : {flechaPila_, flechaPozo_, flechaPozoCortar_})
        mostrarFlecha(f, false);
    // The captions are looked up with each offer because etiquetar, which runs for the language
    // service, covers just the cut spot's text.
    botonPasar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("pasar")));
    botonRobar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("robar")));
    mostrarFlecha(flechaPozo2_, true);
    botonRobar_->setVisible(true);
    botonPasar_->setVisible(true);
    botonRobar_->addEventListener(
        CLICK, this, [this](const platform::Event&) { clickRobar(); }, platform::Hold::Weak, CLAVE_GIN);
    botonPasar_->addEventListener(
        CLICK, this, [this](const platform::Event&) { clickPasar(); }, platform::Hold::Weak, CLAVE_GIN);
}

void MazoConga::esconderAvisoRobarPozo()
{
    botonPasar_->setVisible(false);
    mostrarFlecha(flechaPozo2_, false);
    botonRobar_->setVisible(false);
    // Undoes the listeners avisoRobarPozo added. Answering does not call this method: clickRobar
    // and clickPasar just send, so the offer has to be closed from outside them.
    botonRobar_->removeEventListener(CLICK, this, CLAVE_GIN);
    botonPasar_->removeEventListener(CLICK, this, CLAVE_GIN);
}

void MazoConga::etiquetar()
{
    // The options are tested first so that the game mode is not read before they are configured.
    const bool indian = Opciones::configurado() && Opciones::modalidad() == u"indianrummy";
    etiquetaCortar_->setText(
        Idioma::getEtiqueta(indian ? QStringLiteral("declarar") : QStringLiteral("cortar")));
}

// ---- requests ----

void MazoConga::clickPila()
{
    // The flag falls in deshabilitarTodo, so a second press that still gets through sends nothing.
    if (!pilaHabilitada_)
        return;
    CongaBaza* b = owner();
    CongaScene* s = b ? b->congaGameDelegate() : nullptr;
    // Disabled before sending: if the request led straight to a new enabling, disabling afterwards
    // would wipe it out. Without a scene the draws are disabled all the same and nothing is sent.
    deshabilitarTodo();
    if (s)
        s->mesaConga_enviarPeticion(QString(CongaNetMsg::PARAM_CARTA_MAZO));
}

void MazoConga::clickPozoTope()
{
    // The pointer is also null if the enabled card has been deleted since, so a stale press ends
    // here.
    if (!topeHabilitado_)
        return;
    CongaBaza* b = owner();
    CongaScene* s = b ? b->congaGameDelegate() : nullptr;
    deshabilitarTodo();
    if (s)
        s->mesaConga_enviarPeticion(QString(CongaNetMsg::PARAM_ROBAR_CARTA));
}

// Taking answers "1" and passing answers "0", both through the same scene call.
void MazoConga::clickRobar()
{
    if (CongaBaza* b = owner())
        if (CongaScene* s = b->congaGameDelegate())
            s->mesa_responderRobarPozo(QStringLiteral("1"));
}

void MazoConga::clickPasar()
{
    if (CongaBaza* b = owner())
        if (CongaScene* s = b->congaGameDelegate())
            s->mesa_responderRobarPozo(QStringLiteral("0"));
}

void MazoConga::clickAyudaCortar()
{
    if (!showTooltip)
        return;
    CongaBaza* b = owner();
    // The window goes to the hand's owner when there is one, so it is not tied to this widget's
    // place; otherwise it is added to the widget itself.
    platform::View* area = b ? static_cast<platform::View*>(b->owner()) : nullptr;
    auto* v = new Ventana(QStringLiteral("ayudaCortar"));
    v->botonSalir()->setVisible(false);
    v->botonCancelar()->setVisible(false);
    v->botonGrande()->setVisible(false);
    v->botonAceptar()->setVisible(true);
    v->botonAceptar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("Aceptar")));
    v->mensaje()->setText(Idioma::getEtiqueta(QStringLiteral("arrastraAquiCarta")));
    v->descripcion()->setText(Idioma::getEtiqueta(QStringLiteral("siOrdenasJuegosSeBajaran")));
    v->setY(-50);
    v->fondoNegro()->setVisible(false);
    // With no table colour to consult, the window keeps its default background.
    if (const std::optional<QString> color = ColorMesa::consultar())
        v->fondo()->gotoState(*color);
    // The listener holds a weak pointer, since the window may have been closed by other means
    // before the button is pressed.
    QPointer<Ventana> ventana = v;
    v->botonAceptar()->addEventListener(CLICK, this, [ventana](const platform::Event&) {
        if (ventana)
            ventana->cerrarVentana();
    });
    (area ? area : this)->addChild(v);
}
