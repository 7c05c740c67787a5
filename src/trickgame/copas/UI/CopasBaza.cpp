/*
 * Runs the card passing of a Hearts hand. A pass request makes the cards selectable and adds the
 * button; presses then toggle cards up to the limit, and the button sends the selected ones
 * through the scene. Sending does not end the selection: that happens when the server's pass
 * notice arrives, or when the table is cleared. The notice makes the passed cards fly off and the
 * rest spread out again, while received cards start at the passer's spot and are sorted in.
 */
#include "trickgame/copas/UI/CopasBaza.h"

#include "JuegoParticular/UI/OpcionesTween.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "platform/ViewEvents.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/copas/CopasMesaScene.h"

namespace {

// The key marks the selection listeners, so terminarSeleccion can name exactly these among the
// press listeners on a card.
const QByteArray CLAVE_PASAR("copasPasar");
constexpr QSizeF TAMANIO_BOTON{100, 34};
constexpr int DESVANECER_MS = 100;

} // namespace

CopasBaza::CopasBaza(platform::View* parent) : TrickBaza(parent) {}

CopasBaza::~CopasBaza() = default;

BotonComun* CopasBaza::botonPasarCartas() const
{
    return botonPasarCartas_.data();
}

void CopasBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    TrickBaza::repartirCartasJugador(cartas);
    // Nothing can be pressed until the server asks for a pass or a play.
    deshabilitarTirarCarta();
}

void CopasBaza::habilitarPasarCartas(int n)
{
    // A negative count becomes 0; the button still appears then, but no card can be selected.
    _maxCartasPasar = std::max(0, n);
    _cartasSeleccionadas = 0;
    // A repeated request replaces the button instead of laying a second one over it.
    sacarBotonPasar();
    // idioma: etiquetas pasar
    auto* boton = new BotonComun(QStringLiteral("botonPasarCartas"), TAMANIO_BOTON, EstiloBoton::Secundario,
                                 true, this);
    boton->etiquetar(Idioma::getEtiqueta(QStringLiteral("pasar")));
    boton->setMouseChildren(false);
    boton->setPos(SITIO_BOTON);
    boton->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                            [this](const platform::Event&) { pasarCartas(); });
    botonPasarCartas_ = boton;
    retirarPulsaciones();
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        // The cards start unselected to agree with the counter reset above; the limit check relies
        // on the two matching.
        c->setSeleccionada(false);
        // The listener holds a guarded pointer, so a card deleted in the meantime is simply
        // ignored.
        QPointer<CartaJuego> carta = c;
        c->addEventListener(
            platform::ViewEvents::MOUSE_DOWN, this,
            [this, carta](const platform::Event&) {
                if (carta)
                    seleccionarParaPasar(carta);
            },
            platform::Hold::Weak, CLAVE_PASAR);
        c->setMouseChildren(false);
        c->setHandCursor(true);
        platform::Tween::to(c, DESVANECER_MS, {.tintStrength = 0.0});
    }
}

void CopasBaza::seleccionarParaPasar(CartaJuego* carta)
{
    // Y grows downwards, so subtracting ALZADA lifts a card and adding it back lowers it. With a
    // limit of 3 and three cards lifted, pressing a fourth does nothing; pressing a lifted one
    // lowers it and frees a place.
    if (carta->seleccionada()) {
        carta->setSeleccionada(false);
        carta->setY(carta->y() + ALZADA);
        --_cartasSeleccionadas;
    } else if (_cartasSeleccionadas < _maxCartasPasar) {
        carta->setSeleccionada(true);
        carta->setY(carta->y() - ALZADA);
        ++_cartasSeleccionadas;
    }
}

void CopasBaza::pasarCartas()
{
    QList<Carta> elegidas;
    // The cards are collected in hand order, whatever order they were pressed in.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c && c->seleccionada() && c->carta())
            elegidas << *c->carta();
    auto* escena = qobject_cast<CopasMesaScene*>(trickGameDelegate());
    if (escena)
        escena->mesaCopas_pasarCartas(elegidas);
}

void CopasBaza::terminarSeleccion()
{
    // Only listeners, cursor, flags and counters are reset; a card still lifted keeps its height
    // until the hand is laid out again.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_PASAR);
            c->setHandCursor(false);
            c->setSeleccionada(false);
        }
    _cartasSeleccionadas = 0;
    _maxCartasPasar = 0;
}

QPointF CopasBaza::sitioDe(Jugador* jugador, double* giro) const
{
    const LayoutParticularTrickGame* area = trickArea();
    const CartaJuego* muerto = area && jugador ? area->getMuerto(jugador) : nullptr;
    // Written before the early return below, so the caller gets a defined turn, 0, even for a
    // player without a seat.
    if (giro)
        *giro = muerto ? muerto->rotationDeg() : 0;
    if (!muerto) {
        qCDebug(lcFamily) << "passed cards travel to the middle: the player has no seat here";
        return QPointF(CenterX(), -200);
    }
    // The seat spot lies outside the hand's own coordinates, so its origin is converted; using its
    // position directly would send the cards elsewhere.
    return mapFromItem(muerto, QPointF(0, 0));
}

void CopasBaza::avisoPasarCartas(Jugador* jugador, const QList<Carta>& cartas)
{
    double giro = 0;
    const QPointF destino = sitioDe(jugador, &giro);
    for (const Carta& c : cartas) {
        // Cards are matched against the hand, and one that is not there is skipped without
        // stopping the others.
        CartaJuego* vista = getCarta(c);
        if (!vista)
            continue;
        // A sort move under way is re-aimed by this flight, from where the card stands.
        listaCartasMano.removeAll(QPointer<CartaJuego>(vista));
        // Clearing the table may delete the card during its flight, so the end callback checks a
        // guarded pointer before it removes the view.
        QPointer<CartaJuego> v = vista;
        platform::Tween::to(
            vista, VUELO_MS,
            platform::ViewTween{.x = destino.x(), .y = destino.y(), .rotation = giro}.scale(ESCALA_BARRIDO),
            opcionesTween(platform::Ease::QuadIn, 0, [v] {
                if (v) {
                    v->removeFromParent();
                    v->deleteLater();
                }
            }));
    }
    terminarSeleccion();
    sacarBotonPasar();
    // The passed cards have already left the list, so this delayed spread arranges only the
    // remaining ones and closes the gaps.
    platform::Services::scheduler().callLater(
        DESPLIEGUE_MS, [this] { desplegarCartasConAnimacion(); }, diferidos());
}

void CopasBaza::avisoCartasRecibidas(Jugador* jugador, const QList<Carta>& cartas)
{
    const QPointF origen = sitioDe(jugador);
    for (const Carta& c : cartas) {
        // A full hand ends the loop, and further cards in the message are dropped.
        if (listaCartasMano.size() >= LimitesTrick::MAX_CARTAS)
            break;
        CartaJuego* vista = nuevaCartaDelMazo(c);
        if (!vista)
            continue;
        vista->agregarSombraCarta();
        vista->setPos(origen);
        // Scale is the wanted size over the full size: if a card were 80 wide, 10 / 80 would give
        // 0.125. The card thus starts tiny at the passer's spot.
        vista->setScaleX(TAMANIO_RECIBIDA.width() / ANCHO_CARTA);
        vista->setScaleY(TAMANIO_RECIBIDA.height() / ALTO_CARTA);
        vista->setVisible(true);
        listaCartasMano.append(vista);
    }
    // Disabled first: the layout's move must not be cut by the shading.
    deshabilitarTirarCarta();
    ordenarCartas(QStringLiteral("COLOR"));
}

void CopasBaza::sacarBotonPasar()
{
    if (BotonComun* b = botonPasarCartas_.data()) {
        // Cleared before the deferred deletion, so botonPasarCartas() reports no button at once
        // and a second call does nothing.
        botonPasarCartas_.clear();
        // The press that sent the pass may still be running: delete it afterwards.
        b->removeFromParent();
        b->deleteLater();
    }
}

void CopasBaza::limpiarMesa()
{
    // Comes before the base clears the table, while the list still holds the cards whose selection
    // listeners must go.
    terminarSeleccion();
    sacarBotonPasar();
    TrickBaza::limpiarMesa();
}
