/*
 * Manages three large card sprites fanned over a seat, plus temporary face-up copies of them. A
 * deal or a fill first resets the sprites, then sets them transparent and lets aparecer() fade
 * them in one after another. A fill also replaces each known card's sprite and gives it pointer
 * handlers that turn and resize all three together. Declared cards are shown on separate copies
 * that delete themselves by timer, while the originals are hidden and may be brought back by
 * count. Sprites, known values and the count are separate state: hiding a sprite does not forget
 * its card.
 */
#include "UI/mesa/CartasGrandesPuesto.h"

#include "UI/mesa/CartaJuego.h"
#include "core/Factory.h"
#include "platform/CardArt.h"
#include "platform/Services.h"
#include "platform/Tween.h"

#include <QPainter>

using platform::CardArt;
using platform::View;
namespace E = platform::ViewEvents;

namespace {
// Where the three lie on the seat: a small fan.
const QPointF POSICIONES[3] = {QPointF(0, 2), QPointF(20, 0), QPointF(40, 2)};
constexpr double ROTACIONES[3] = {-10, 0, 10};
// The clip of every big card and copy (in this view's coordinates).
const QRectF AREA_MASCARA(-30, -40, 130, 120);

// Any sprite that is not a CartaJuego is measured as a normal card.
QSizeF tamanioNatural(const View* sprite)
{
    const auto* c = qobject_cast<const CartaJuego*>(sprite);
    return c && c->baraja().arte == CardArt::Deck::Tiles ? CardArt::tileSize() : CardArt::cardSize();
}

CardArt::Deck mazoDe(const View* sprite)
{
    const auto* c = qobject_cast<const CartaJuego*>(sprite);
    return c ? c->baraja().arte : CardArt::Deck::French;
}
} // namespace

CartasGrandesPuesto::CartasGrandesPuesto(const QString& name, View* parent) : View(name, parent)
{
    // The sprites exist from the start, so the other methods can use all three entries without
    // null checks.
    for (int i = 0; i < 3; ++i) {
        cartas_[i] = addChild(nuevaCarta());
        cartas_[i]->setName(nombreCarta(i));
        colocar(cartas_[i], ANCHO_CARTA, ALTO_CARTA, POSICIONES[i], ROTACIONES[i]);
        cartas_[i]->setVisible(false);
        cartas_[i]->setMouseEnabled(false);
    }
    mascara_ = new View(QStringLiteral("mascaraCartas"), this);
    mascara_->setPainter(AREA_MASCARA, [](QPainter& p) { p.fillRect(AREA_MASCARA, Qt::black); });
    // Done after the loop above because the mask view must exist first.
    for (View* c : cartas_)
        recortar(c);
}

QString CartasGrandesPuesto::nombreCarta(int i)
{
    return QStringLiteral("cartaGrande%1").arg(i + 1);
}

View* CartasGrandesPuesto::nuevaCarta()
{
    // Before a family is registered this gives a French card, the default of CartaJuego. The fill
    // makes new sprites, which then come from the registered family.
    return Factory::registrada() ? Factory::crearCartaJuego() : new CartaJuego();
}

// On a CartaJuego this also takes the back away, so a caller that wants the card face down must
// call mostrarReverso() afterwards.
void CartasGrandesPuesto::mostrarCara(View* sprite, const Carta& carta)
{
    if (auto* c = qobject_cast<CartaJuego*>(sprite)) {
        c->valorCarta(&carta);
        return;
    }
    const CardArt::Deck mazo = mazoDe(sprite);
    const QRectF caja(QPointF(0, 0), tamanioNatural(sprite));
    if (auto cara = CardArt::face(mazo, carta.valor, carta.palo))
        sprite->setArt(cara, caja);
    else
        sprite->setArt(CardArt::back(mazo), caja); // a face the deck lacks shows the back
}

void CartasGrandesPuesto::mostrarReverso(View* sprite, bool mostrar)
{
    if (auto* c = qobject_cast<CartaJuego*>(sprite)) {
        c->mostrarReverso(mostrar);
        return;
    }
    View* reverso = sprite->child(QStringLiteral("reverso"));
    // A plain view gets its back child on the first request to show it; a request to hide one that
    // was never made does nothing.
    if (!reverso && mostrar) {
        reverso = new View(QStringLiteral("reverso"), sprite);
        reverso->setArt(CardArt::back(mazoDe(sprite)), QRectF(QPointF(0, 0), tamanioNatural(sprite)));
        reverso->setMouseEnabled(false);
    }
    if (reverso)
        reverso->setVisible(mostrar);
}

View* CartasGrandesPuesto::cartaGrande(int n) const
{
    return n >= 1 && n <= 3 ? cartas_[n - 1] : nullptr;
}

std::optional<Carta> CartasGrandesPuesto::cartaDe(int n) const
{
    return n >= 1 && n <= 3 ? valores_[n - 1] : std::nullopt;
}

// The name is the only mark of a copy, so it must match the one given in mostrarCartasGrandes().
QList<View*> CartasGrandesPuesto::copias() const
{
    QList<View*> lista;
    for (View* v : childViews())
        if (v->name() == QLatin1String("copiaCartaGrande"))
            lista.append(v);
    return lista;
}

void CartasGrandesPuesto::recortar(View* v)
{
    v->setMask(mascara_);
}

// Turns a wanted size into scales relative to the natural size of the art. A width of 29 on art 58
// wide gives a scale of 0.5.
void CartasGrandesPuesto::colocar(View* sprite, double ancho, double alto, const QPointF& pos,
                                  double rotacion)
{
    const QSizeF natural = tamanioNatural(sprite);
    sprite->setScaleX(ancho / natural.width());
    sprite->setScaleY(alto / natural.height());
    sprite->setPos(pos);
    sprite->setRotationDeg(rotacion);
}

void CartasGrandesPuesto::sacarManejadores(View* v)
{
    v->removeEventListener(E::ROLL_OVER, this);
    v->removeEventListener(E::ROLL_OUT, this);
}

// Leaves the known values and the count alone; callers that start a new hand set those themselves.
void CartasGrandesPuesto::resetCartasGrandes()
{
    for (View* c : cartas_) {
        c->setVisible(false);
        platform::Tween::killTweensOf(c);
        sacarManejadores(c);
    }
}

// With the delays of 500, 1000 and 1500 ms and a fade of 500 ms, each card starts as the one
// before it is finished, and the last is done at 2000 ms. Callers must set alpha to 0 first or
// there is nothing to see.
void CartasGrandesPuesto::aparecer()
{
    for (int i = 0; i < 3; ++i) {
        platform::ViewTween t;
        t.alpha = 1.0;
        platform::TweenOptions o;
        o.delayMs = RETRASOS_MS[i];
        platform::Tween::to(cartas_[i], DURACION_MS, t, o);
    }
}

void CartasGrandesPuesto::quitarCartasChicas()
{
    if (chicasQuitadas_)
        return;
    // Set even when no callback is present, so the callback has to be given before the first deal
    // or fill. Setting it before the call also stops a nested call from running it twice.
    chicasQuitadas_ = true;
    if (quitarCartasChicas_)
        quitarCartasChicas_();
}

void CartasGrandesPuesto::repartirCartasGrandes()
{
    resetCartasGrandes();
    quitarCartasChicas();
    // Dealt face down: whatever was known of the last hand is gone.
    valores_ = {};
    for (View* c : cartas_) {
        // Transparent before visible, so no card flashes up ahead of its delayed fade.
        c->setAlpha(0);
        c->setVisible(true);
        c->setMouseEnabled(false);
        recortar(c);
    }
    aparecer();
    cantidad_ = 3;
}

void CartasGrandesPuesto::asignarValoresCartas(const QList<std::optional<Carta>>& cartas)
{
    resetCartasGrandes();
    valores_ = {};
    if (cartas.size() == 3) {
        // Known cards carry the seat's hand as dealt ones do: the small backs, which no count
        // ever takes down in these games, would go on showing three.
        quitarCartasChicas();
        for (int i = 0; i < 3; ++i) {
            // An unknown card keeps its old sprite, which the reset has already hidden.
            if (!cartas[i])
                continue;
            View* viejo = cartas_[i];
            View* nuevo = nuevaCarta();
            mostrarCara(nuevo, *cartas[i]);
            // Must follow mostrarCara(), which uncovers the face.
            mostrarReverso(nuevo, true);
            colocar(nuevo, ANCHO_CARTA, ALTO_CARTA, viejo->pos(), viejo->rotationDeg());
            // Taking the old sprite's index keeps the overlap of the fan. Position, rotation and
            // index are all read before the old sprite is deleted.
            addChildAt(nuevo, childIndex(viejo));
            delete viejo;
            nuevo->setName(nombreCarta(i));
            cartas_[i] = nuevo;
            valores_[i] = *cartas[i];
            // The mask belonged to the deleted sprite, so the new one needs its own.
            recortar(nuevo);
            nuevo->setAlpha(0);
            nuevo->setVisible(true);
            nuevo->setMouseEnabled(true);
            nuevo->addEventListener(E::ROLL_OVER, this, [this](const platform::Event&) { alEncima(); });
            nuevo->addEventListener(E::ROLL_OUT, this, [this](const platform::Event&) { alFuera(); });
        }
    }
    aparecer();
}

// Entering any one card reveals the whole hand, and leaving it covers the whole hand again.
void CartasGrandesPuesto::alEncima()
{
    for (View* c : cartas_) {
        mostrarReverso(c, false);
        // Re-aimed from where it stands: the growth below takes scale and alpha over.
        platform::Tween::killTweensOf(c, platform::TweenStop::Here);
        platform::ViewTween t;
        t.scale(ESCALA_ENCIMA);
        t.alpha = 1.0;
        platform::Tween::to(c, DURACION_MS, t);
    }
}

void CartasGrandesPuesto::alFuera()
{
    for (View* c : cartas_) {
        mostrarReverso(c, true);
        platform::ViewTween t;
        t.scale(ESCALA_FUERA);
        platform::Tween::to(c, DURACION_MS, t);
    }
}

void CartasGrandesPuesto::mostrarCartasGrandes(const std::optional<Carta>& c1, const std::optional<Carta>& c2,
                                               const std::optional<Carta>& c3, bool restaurar)
{
    for (View* c : cartas_)
        c->setVisible(false);
    const std::optional<Carta>* dadas[3] = {&c1, &c2, &c3};
    for (int i = 0; i < 3; ++i) {
        if (!*dadas[i])
            continue;
        View* grande = cartas_[i];
        View* copia = nuevaCarta();
        copia->setName(QStringLiteral("copiaCartaGrande"));
        mostrarCara(copia, **dadas[i]);
        mostrarReverso(copia, false);
        if (i == 0) {
            colocar(copia, ANCHO_CARTA, ALTO_CARTA, grande->pos(), grande->rotationDeg());
        } else {
            // Matches the size on screen, not the raw scale, since the two sprites may have
            // different art. A big card 60 wide at scale 0.5 and a copy 40 wide give 0.5 x 60 / 40
            // = 0.75: both measure 30.
            copia->setScaleX(grande->scaleX() * tamanioNatural(grande).width() /
                             tamanioNatural(copia).width());
            copia->setScaleY(grande->scaleY() * tamanioNatural(grande).height() /
                             tamanioNatural(copia).height());
            copia->setRotationDeg(grande->rotationDeg());
            copia->setPos(grande->pos() + QPointF(0, i == 2 ? BAJADA_TERCERA : 0));
        }
        // Over the big cards: a count change (the player's card) may show the backs again while
        // the copies are up, and a declared card is there to be read.
        addChild(copia);
        recortar(copia);
        copia->setMouseEnabled(false);
        platform::ViewTween t;
        // Growth is relative to the scale just set: a copy of 29 by 44 ends at 43.5 by 66.
        t.scaleX = copia->scaleX() * ESCALA_DECLARADA;
        t.scaleY = copia->scaleY() * ESCALA_DECLARADA;
        platform::Tween::to(copia, DURACION_MS, t);
        // The copy's own call: it never runs once the copy is gone with the seat.
        platform::Services::scheduler().callLater(
            DURACION_COPIAS_MS[i], [copia] { delete copia; }, copia);
    }
    // Without a restore the big cards stay hidden until a later deal, fill or count change shows
    // them.
    if (!restaurar)
        return;
    // The cards return as plain backs, so they must no longer turn over under the pointer.
    for (View* c : cartas_)
        sacarManejadores(c);
    auto& reloj = platform::Services::scheduler();
    // A second declaration restarts the wait, so the earlier timer cannot bring the cards back too
    // soon.
    if (restaurar_)
        reloj.cancel(restaurar_);
    restaurar_ = reloj.callLater(
        RESTAURAR_MS,
        [this] {
            restaurar_ = 0;
            setCantCartasGrandes(3);
        },
        this);
}

void CartasGrandesPuesto::sacarCartaGrande(const std::optional<Carta>& carta)
{
    if (carta) {
        for (int i = 0; i < 3; ++i) {
            const std::optional<Carta>& v = valores_[i];
            // The deck copy is not compared: suit and value are enough to find the card in this
            // hand.
            if (v && v->palo == carta->palo && v->valor == carta->valor) {
                cartas_[i]->setVisible(false);
                sacarManejadores(cartas_[i]);
                mostrarReverso(cartas_[i], true);
                return;
            }
        }
    }
    // With no card given or no match, one card goes by count: from 3 to 2 hides the third sprite.
    setCantCartasGrandes(cantidad_ - 1);
}

void CartasGrandesPuesto::setCantCartasGrandes(int n)
{
    cantidad_ = std::max(0, n);
    mostrarPorCantidad();
}

void CartasGrandesPuesto::mostrarPorCantidad()
{
    // A count above 3 is stored but shows no card at all, just like 0. A count of 2 shows the
    // first two sprites.
    const int mostradas = cantidad_ >= 1 && cantidad_ <= 3 ? cantidad_ : 0;
    for (int i = 0; i < 3; ++i) {
        cartas_[i]->setVisible(i < mostradas);
        recortar(cartas_[i]);
    }
}
