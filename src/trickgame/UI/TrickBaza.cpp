/*
 * Runs the user's hand and the played cards of a trick game. A press on a playable card only
 * reports it to the scene; the card moves when tiroCarta is called. tiroCarta appends each card to
 * _cartasMesa in order of play, and jugadorLevantaMesa takes a trick from the front of that list.
 * Delayed sorts and deal steps belong to diferidos_, which limpiarMesa and the destructor cancel.
 */
#include "trickgame/UI/TrickBaza.h"

#include "JuegoParticular/UI/OpcionesTween.h"
#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Configuracion.h"
#include "core/scenes/MesaScene.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The press handler of a playable card, apart from the common hand's own.
const QByteArray CLAVE_JUGABLE("trickJugable");

struct SitioMesa {
    // x and y give the card's middle and giro its turn in degrees. y still has to be scaled and
    // shifted, which posicionEnMesa does.
    double x, y, giro;
};

// Where a seat's played card stops, in the hand's coordinates (seat 1 is the user's).
constexpr SitioMesa SITIOS_MESA[6] = {{301.55, -179.05, 0}, {347.25, -375.25, 180}, {460.2, -246.55, -90},
                                      {190, -290.4, 90},    {252.4, -385.6, 135},   {430.6, -352.6, -135}};

const SitioMesa* sitioMesa(int puesto)
{
    // Seats count from 1 and the table from 0. Another number gives null, which the getters turn
    // into 0.
    return puesto >= 1 && puesto <= 6 ? &SITIOS_MESA[puesto - 1] : nullptr;
}

// The trump card's place at the left of the hand, clear of a full row of cards.
constexpr QPointF SITIO_MUESTRA{-45, 12};

} // namespace

TrickBaza::TrickBaza(platform::View* parent) : BazaPropiaParticularJuego(parent)
{
    // These pieces are hidden, not removed: the deck card's position is still the start of drawn
    // cards and of the trump's flight.
    for (const char* n :
         {"fondoJuegosAjenos", "fondoJuegosPropios", "cartaMuerto1", "cartaMuerto2", "cartaMazo", "flecha",
          "cartaPozo", "fondoPozo", "campoPozo", "etiquetaBajadaMinima"})
        if (platform::View* v = child(QLatin1String(n)))
            v->setVisible(false);
    // Every sort of a trick hand uses the trick order.
    setULTIMO_CRITERIO({});
    if (platform::View* m = muestra())
        m->setPos(SITIO_MUESTRA);
    if (auto* etiqueta = qobject_cast<platform::TextField*>(etiquetaMuestra())) {
        etiqueta->setFontSize(11);
        etiqueta->setTextColor(Qt::white);
        etiqueta->setSize(80, 16);
        etiqueta->setAlign(Qt::AlignHCenter);
        etiqueta->setPos(SITIO_MUESTRA.x() - 8, SITIO_MUESTRA.y() + ALTO_CARTA + 2);
        etiqueta->setMouseEnabled(false);
    }
    // animateMuestra flies the trump to this pair, so it has to agree with the place set above.
    mpX_ = int(SITIO_MUESTRA.x());
    mpY_ = int(SITIO_MUESTRA.y());
}

TrickBaza::~TrickBaza()
{
    // The delayed calls capture this, so none may remain once the hand is gone.
    platform::Services::scheduler().cancelOwner(&diferidos_);
}

void TrickBaza::completarConstruccion()
{
    if (completa_)
        return;
    // componenteCreado calls this again for a hand already completed; the flag keeps the hook to a
    // single run.
    completa_ = true;
    setupOrderBtns();
}

LayoutParticularTrickGame* TrickBaza::trickArea() const
{
    // Null while the hand is not a direct child of a trick area, so users of the area test it
    // first.
    return qobject_cast<LayoutParticularTrickGame*>(parentView());
}

TrickGameMesaScene* TrickBaza::trickGameDelegate() const
{
    LayoutParticularTrickGame* a = trickArea();
    return a ? a->trickGameDelegate.data() : nullptr;
}

platform::View* TrickBaza::vistaMuestra() const
{
    return muestra();
}

platform::View* TrickBaza::etiquetaMuestra() const
{
    return child(QStringLiteral("etiquetaMuestra"));
}

// ---- sorting ----

void TrickBaza::setupOrderBtns()
{
    // The common hand's press handlers sort by its own orders: the colour button sorts in the
    // trick order instead, and there is no number sort.
    botonOrdenarColor()->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this);
    botonOrdenarNumero()->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this);
    botonOrdenarNumero()->setVisible(false);
    botonOrdenarColor()->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                          [this](const platform::Event&) { ordenarCartas(); });
}

int TrickBaza::getPaloInt(const Carta& carta) const
{
    // P and O, T and E, D and B share a rank. With P, C, T and D the black and red suits alternate
    // in the hand; an unlisted letter sorts last.
    const QString& p = carta.palo;
    if (p == u"P" || p == u"O")
        return 0;
    if (p == u"C")
        return 1;
    if (p == u"T" || p == u"E")
        return 2;
    if (p == u"D" || p == u"B")
        return 3;
    return 4;
}

int TrickBaza::getValorInt(const Carta& carta) const
{
    // The ace ranks above a 13. A text that is not a number gives 0 and so comes first in its
    // suit.
    return carta.valor == u"1" ? 14 : carta.valor.toInt();
}

int TrickBaza::ordenarDefault(const CartaJuego* a, const CartaJuego* b) const
{
    const Carta* ca = a ? a->carta() : nullptr;
    const Carta* cb = b ? b->carta() : nullptr;
    // A view without card data goes after one that has it, and two without it tie.
    if (!ca || !cb)
        return ca ? -1 : (cb ? 1 : 0);
    // The suit decides before the value: the ace of P (0, 14) comes before the 2 of C (1, 2),
    // while within C the ace follows the 13.
    const int pa = getPaloInt(*ca), pb = getPaloInt(*cb);
    if (pa != pb)
        return pa < pb ? -1 : 1;
    const int va = getValorInt(*ca), vb = getValorInt(*cb);
    return va < vb ? -1 : (va > vb ? 1 : 0);
}

// ---- the deal ----

void TrickBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    if (LayoutJuegoGral* marco = layoutGral())
        if (MesaScene* escena = marco->delegate())
            escena->comenzarPartido();
    // Cards beyond the maximum are dropped without notice.
    const int n = std::min<int>(int(cartas.size()), LimitesTrick::MAX_CARTAS);
    for (int i = 0; i < n; ++i) {
        // A card already in the hand is not made again, so a repeated deal gives no duplicates.
        if (getCarta(cartas[i]))
            continue;
        nuevaCartaMano(cartas[i]);
    }
    desplegarCartas();
    if (n == 0)
        return;
    // A step per listed card: one whose card was already held only sounds.
    CANT_CARTAS_REPARTIR = n;
    // The count starts again before the first step is scheduled, or it would go on from the last
    // deal.
    contadorCartasRepartidas = 0;
    platform::Services::scheduler().callLater(
        Configuracion::INTERVALO_REPARTO_CARTAS, [this] { repartir(); }, &diferidos_);
}

// ---- enabling and plays ----

void TrickBaza::habilitarCartas(const QList<Carta>& lista)
{
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        // Cards are matched by equals, so the list may hold other objects than the hand's. A view
        // without card data is never playable.
        const bool jugable = c->carta() && std::any_of(lista.begin(), lista.end(), [&c](const Carta& x) {
                                 return c->carta()->equals(x);
                             });
        // Taken off every card first: a second call leaves no double handler, and a card that is
        // no longer playable loses its own.
        c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_JUGABLE);
        if (jugable) {
            escucharClick(c, CLAVE_JUGABLE);
            c->setMouseChildren(false);
            c->setHandCursor(true);
            c->setSeleccionada(false);
            platform::Tween::to(c, ANIM_MS, {.tintStrength = 0.0});
        } else {
            c->setHandCursor(false);
            // The colour is set at the present strength, so the fade below starts from what is on
            // view and does not jump.
            c->setTint(COLOR_DESHABILITADA, c->tintStrength());
            platform::Tween::to(c, ANIM_MS, {.tintStrength = AMOUNT_SOMBRA_CARTA_DESENFOQUE});
        }
    }
}

void TrickBaza::retirarPulsaciones()
{
    // Only the press handler and the hand cursor go; the tint stays as habilitarCartas left it.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_JUGABLE);
            c->setHandCursor(false);
        }
}

void TrickBaza::deshabilitarTirarCarta()
{
    BazaPropiaParticularJuego::deshabilitarTirarCarta();
    // The playable cards' handlers have a key of their own, so they are removed here in addition
    // to the base's work.
    retirarPulsaciones();
}

void TrickBaza::clickCarta(CartaJuego* carta)
{
    if (!carta || !carta->carta())
        return;
    // Nothing moves here, and without a scene the press has no effect.
    if (TrickGameMesaScene* escena = trickGameDelegate())
        escena->mesaTrick_tirarCarta(*carta->carta());
}

void TrickBaza::tiroCarta(int puesto, const Carta& carta)
{
    // A play from any seat, not just the user's, ends the choice; cards answer again after the
    // next habilitarCartas.
    deshabilitarTirarCarta();
    // Seat 1 plays the view it holds. If that card is not in the hand, a new view is made as for
    // the other seats.
    CartaJuego* vista = puesto == 1 ? getCarta(carta) : nullptr;
    if (vista) {
        // A sort move under way is re-aimed by the flight below, from where the card stands.
        listaCartasMano.removeAll(vista);
        platform::Tween::to(vista, 200, {.tintStrength = 0.0});
        // The view has already left the list, so the remaining cards close the gap; they are
        // sorted after a delay.
        desplegarCartasConAnimacion();
        platform::Services::scheduler().callLater(
            ORDEN_TRAS_TIRO_MS, [this] { ordenarCartas(); }, &diferidos_);
    } else {
        vista = nuevaCarta(&carta);
        vista->setMouseEnabled(false);
        const LayoutParticularTrickGame* a = trickArea();
        const CartaJuego* muerto = a ? a->getMuertoAt(puesto) : nullptr;
        // The new card starts at the seat's spot, mapped into the hand's coordinates. Without a
        // spot it starts where it will stop.
        vista->setPos(muerto ? mapFromItem(muerto, QPointF(0, 0)) : posicionEnMesa(puesto));
        setCartaUp(vista);
    }
    // The order of this list is the order of play, on which the sweep relies.
    _cartasMesa.append(vista);
    vista->bringToFront();
    const QPointF destino = posicionEnMesa(puesto);
    platform::Tween::to(vista, ANIM_MS,
                        {.x = destino.x(), .y = destino.y(), .rotation = getMesaRotation(puesto)},
                        opcionesTween(platform::Ease::SineOut));
    sonar(SONIDO_TIRO);
}

double TrickBaza::getMesaX(int puesto) const
{
    const SitioMesa* s = sitioMesa(puesto);
    return s ? s->x : 0;
}

double TrickBaza::getMesaY(int puesto) const
{
    const SitioMesa* s = sitioMesa(puesto);
    if (!s)
        return 0;
    // A game that stands the top seat's plate lower than the frame does (Pocha, Podrida, Hokm)
    // brings that seat's card down as far, clear of the plate. The spots' heights are drawn closer
    // together on the table than on the stage: the drop is undone by that scale.
    double bajada = 0;
    // Only a plate lower than the frame's counts. If it stands 20 lower and the scale were 0.5, 40
    // is added here and posicionEnMesa turns it back into 20.
    if (puesto == 2)
        if (LayoutJuegoGral* marco = layoutGral())
            if (const PuestoJugador* arriba = marco->getPuestoAt(2))
                bajada = std::max(0.0, arriba->y() - LayoutJuegoGral::sitioPuesto(2).y());
    return s->y + bajada / ESCALA_ALTURA_MESA;
}

double TrickBaza::getMesaRotation(int puesto) const
{
    const SitioMesa* s = sitioMesa(puesto);
    return s ? s->giro : 0;
}

QPointF TrickBaza::posicionEnMesa(int puesto) const
{
    const QPointF centro(getMesaX(puesto), ALTURA_MESA + ESCALA_ALTURA_MESA * getMesaY(puesto));
    const double giro = qDegreesToRadians(getMesaRotation(puesto));
    const double mx = ANCHO_CARTA / 2.0, my = ALTO_CARTA / 2.0;
    // The card turns about its top left corner, so this finds the corner that puts its middle on
    // centro. At 0 degrees that is half a card left and up; at 180 degrees it is half a card right
    // and down.
    return centro -
           QPointF(mx * std::cos(giro) - my * std::sin(giro), mx * std::sin(giro) + my * std::cos(giro));
}

void TrickBaza::jugadorLevantaMesa(Jugador* ganador)
{
    // Cards deleted elsewhere leave null entries, which would otherwise count as part of the
    // trick.
    _cartasMesa.removeIf([](const QPointer<CartaJuego>& c) { return c.isNull(); });
    if (_cartasMesa.isEmpty())
        return;
    const LayoutParticularTrickGame* a = trickArea();
    const CartaJuego* muerto = a && ganador ? a->getMuerto(ganador) : nullptr;
    QPointF destino(width() / 2, width() / 2);
    double giro = 0;
    if (muerto) {
        destino = mapFromItem(muerto, QPointF(0, 0));
        giro = muerto->rotationDeg();
    }
    const Mesa* mesa = a ? a->mesa() : nullptr;
    const int jugadores = mesa ? mesa->cantJugadores() : int(_cartasMesa.size());
    // Takes one card per player at most: with 4 players and 5 cards on the table, the first 4 are
    // swept and the fifth, already played to the next trick, stays.
    const int n = std::clamp(jugadores, 0, int(_cartasMesa.size()));
    const Cartas barridas = _cartasMesa.mid(0, n);
    // Taken off the list before they fly, so another sweep during the flight cannot pick them
    // again.
    _cartasMesa.remove(0, n);
    for (const QPointer<CartaJuego>& c : barridas) {
        // The end callback holds a QPointer, so a card deleted in flight reaches quitarCarta as
        // null.
        QPointer<CartaJuego> carta = c;
        platform::Tween::to(
            c, ANIM_MS,
            platform::ViewTween{.x = destino.x(), .y = destino.y(), .rotation = giro}.scale(ESCALA_BARRIDO),
            opcionesTween(platform::Ease::QuadIn, 0, [this, carta] { quitarCarta(carta); }));
    }
}

void TrickBaza::quitarCarta(CartaJuego* carta)
{
    // A card already out of its parent was handled before, so a second call does nothing.
    if (!carta || !carta->parentView())
        return;
    carta->removeFromParent();
    // Deletion waits for the event loop, because this runs from the end callback of the card's own
    // tween.
    carta->deleteLater();
}

void TrickBaza::jugadorRobaCarta(Jugador* jugador, const std::optional<Carta>& carta)
{
    // A known card joins the hand and is sorted in later. Without one, only a back flies from the
    // deck to the seat's place and is removed there.
    if (carta) {
        agregarCartasBaza({*carta});
        platform::Services::scheduler().callLater(
            ORDEN_TRAS_ROBO_MS, [this] { ordenarCartas(); }, &diferidos_);
        return;
    }
    const int puesto = puestoDe(jugador);
    CartaJuego* dorso = nuevaCarta(nullptr);
    dorso->setMouseEnabled(false);
    dorso->setPos(cartaMazo()->pos());
    setCartaUp(dorso);
    QPointer<CartaJuego> c = dorso;
    const QPointF destino = posicionEnMesa(puesto);
    platform::Tween::to(dorso, ANIM_MS,
                        {.x = destino.x(), .y = destino.y(), .rotation = getMesaRotation(puesto)},
                        opcionesTween(platform::Ease::SineOut, 0, [this, c] { quitarCarta(c); }));
}

// ---- the trump ----

void TrickBaza::setMuestra(const std::optional<Carta>& carta)
{
    if (carta) {
        animateMuestra(*carta, cartaMazo());
        return;
    }
    if (platform::View* m = muestra()) {
        // Stops a flight still under way, so it does not go on moving the hidden card.
        platform::Tween::killTweensOf(m);
        m->setVisible(false);
    }
    if (platform::View* e = etiquetaMuestra())
        e->setVisible(false);
}

void TrickBaza::animateMuestra(const Carta& carta, platform::View* origen)
{
    auto* vista = qobject_cast<CartaJuego*>(muestra());
    if (!vista)
        return;
    if (carta.palo == u"NULAS") {
        triunfoEtiqueta = QStringLiteral("contratoNulo");
        vista->valorCarta(nullptr);
    } else if (carta.palo == u"SIN_TRIUNFO" || carta.palo == QLatin1String(Carta::COMODIN)) {
        // An empty key makes etiquetar write an empty label.
        triunfoEtiqueta.clear();
        vista->valorCarta(nullptr);
    } else {
        triunfoEtiqueta = QStringLiteral("laMuestra");
        vista->valorCarta(&carta);
    }
    vista->setVisible(true);
    // Without an origin the card starts at its resting place, so the flight covers no distance.
    vista->setPos(origen ? origen->pos() : QPointF(mpX_, mpY_));
    platform::Tween::to(vista, ANIM_MS, {.x = double(mpX_), .y = double(mpY_)},
                        opcionesTween(platform::Ease::SineOut));
    if (platform::View* e = etiquetaMuestra())
        e->setVisible(true);
    // Comes after the choice above, since it turns triunfoEtiqueta into the label's text.
    etiquetar();
}

void TrickBaza::etiquetar()
{
    BazaPropiaParticularJuego::etiquetar();
    // The member keeps the key, not the text, so each call looks the words up again.
    if (auto* e = qobject_cast<platform::TextField*>(etiquetaMuestra()))
        e->setText(triunfoEtiqueta.isEmpty() ? QString() : Idioma::getEtiqueta(triunfoEtiqueta));
}

// ---- lifecycle ----

void TrickBaza::componenteCreado()
{
    completarConstruccion();
    BazaPropiaParticularJuego::componenteCreado();
    // Hidden after the base's work, so that nothing it does leaves the sort buttons on view.
    botonOrdenarColor()->setVisible(false);
    botonOrdenarNumero()->setVisible(false);
}

void TrickBaza::limpiarMesa()
{
    // Comes first, since a waiting deal step or sort would otherwise run on the cleared hand.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    setMuestra(std::nullopt);
    for (const QPointer<CartaJuego>& c : _cartasMesa)
        if (c) {
            // The tween is stopped before its target is deleted here at once. Cards already being
            // swept are not in this list; their own callback removes them.
            platform::Tween::killTweensOf(c);
            delete c.data();
        }
    _cartasMesa.clear();
    reset();
}
