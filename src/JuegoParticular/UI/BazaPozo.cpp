// The own hand's discard pile, dead hands and foot piles.
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/LimitesMano.h"
#include "JuegoParticular/UI/OpcionesTween.h"
#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "model/Mesa.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QLoggingCategory>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcMano)

using platform::View;

namespace {

const QByteArray CLAVE_POZO("pozo");
constexpr int CARTAS_MUERTO = 12;
constexpr int VUELO_POZO_MS = 1000;
constexpr int ENTRE_VUELOS_POZO_MS = 200;
constexpr int ENTRE_VUELOS_MUERTO_MS = 150;
constexpr int PASO_PIE_EXTRA_MS = 14 * LimitesMano::INTERVALO_ROBO_MS;
constexpr double ALZA_ESPECIAL = 40;
// Indexed by seat, as read by pilaPie: seat 1 has pile 2, seat 2 pile 4, seat 3 pile 1 and seat 4
// pile 3. Slot 0 is a filler, since seats start at 1.
constexpr int PIEFIX[5] = {0, 2, 4, 1, 3};
// The same table for two players, where seat 2 takes pile 1 instead of pile 4.
constexpr int PIEFIX2[5] = {0, 2, 1, 3, 4};

// Where a card thrown from another seat starts its flight, in this view's coordinates. Seat 1 has
// no entry because desplegarPozo starts that flight from the position saved off the player's own
// sprite.
QPointF origenTiro(int puesto)
{
    switch (puesto) {
    case 2:
        return {293.45, -628.6};
    case 3:
        return {753.45, -328.6};
    case 4:
        return {-86.55, -328.6};
    default:
        return {};
    }
}

QPointF finVuelo(int puesto)
{
    switch (puesto) {
    case 2:
        return {300, -642};
    case 3:
        return {850, -292};
    case 4:
        return {-160, -292};
    default:
        return {0, 0};
    }
}

} // namespace

// Pile i shows while at least i dead hands are left, so a count of 2 shows piles 1 and 2 and hides
// 3 and 4. The null test covers piles 3 and 4, which componenteCreado adds later.
void BazaPropiaParticularJuego::avisoCantMuertos(int cantidad)
{
    for (int i = 1; i <= 4; ++i)
        if (CartaJuego* m = cartaMuerto(i))
            m->setVisible(cantidad >= i);
}

void BazaPropiaParticularJuego::habilitarTomarPozo()
{
    flecha_->setVisible(true);
    flecha_->bringToFront();
}

// One click has three meanings, tried in order: if the rules allow taking the pile, it asks for
// that with the selected cards; otherwise one selected card is discarded, and several are reported
// as a null card. With nothing selected no call is made, yet the arrow is hidden all the same.
void BazaPropiaParticularJuego::clickPozo()
{
    const QList<Carta> cartas = cartasSeleccionadas();
    ReglasManoRumy* r = rumyRules();
    RumyMesaDelegate* d = rumyDelegate();
    if (r && r->puedeRobarPozo) {
        if (d)
            d->rumyMesa_robarPozo(juegoSeleccionado(), cartas);
    } else if (cartas.size() == 1) {
        // The pointer leads into the local list, so it is valid only until clickPozo returns.
        if (d)
            d->rumyMesa_tirarCarta(&cartas.first());
    } else if (cartas.size() > 1) {
        if (d)
            d->rumyMesa_tirarCarta(nullptr);
    }
    flecha_->setVisible(false);
}

// The hand is disabled first, while the thrown card is still in its list: that loop is what takes
// the click handlers off the card. The sprite then moves from the hand list to the pile list. The
// flight itself is left to desplegarPozo, which reads the seat and position saved here.
void BazaPropiaParticularJuego::jugadorTiroCarta(Jugador* jugador, const Carta& carta)
{
    deshabilitarTirarCarta();
    const int puesto = puestoDe(jugador);
    if (puesto == 1)
        if (CartaJuego* c = getCarta(carta)) {
            listaCartasMano.removeAll(QPointer<CartaJuego>(c));
            desplegarCartasConAnimacion();
            c->bringToFront();
            // Undoes the shade that deshabilitarTirarCarta has just put on this card.
            c->clearTint();
            listaCartasPozo.append(c);
            ULTIMA_POSICION_CARTA_X = int(c->x());
            ULTIMA_POSICION_CARTA_Y = int(c->y());
        }
    ULTIMO_INDICE_CARTA_TIRADA = puesto;
    debounceOrdenarCartas();
    if (ReglasManoRumy* r = rumyRules())
        sonar(r->getSonidoRobarCarta());
}

// Rebuilds the pile from scratch: the old sprites are deleted and one is made for each listed
// card, up to MAX_CARTAS from the front of the list. They start hidden on the pile's marker, and
// desplegarPozo decides which are shown.
void BazaPropiaParticularJuego::avisoCartasPozo(const QList<Carta>& cartas)
{
    for (const QPointer<CartaJuego>& c : listaCartasPozo)
        delete c.data();
    listaCartasPozo.clear();
    campoPozo_->setText({});
    for (const Carta& carta : cartas.mid(0, LimitesMano::MAX_CARTAS)) {
        CartaJuego* c = nuevaCarta(&carta);
        c->setPos(cartaPozo_->pos());
        c->setWidth(cartaPozo_->width());
        c->setHeight(cartaPozo_->height());
        c->setVisible(false);
        c->agregarSombraCarta();
        c->setHandCursor(true);
        c->addEventListener(
            platform::ViewEvents::MOUSE_DOWN, this, [this](const platform::Event&) { clickPozo(); },
            platform::Hold::Weak, CLAVE_POZO);
        listaCartasPozo.append(c);
    }
    desplegarPozo();
}

// Lays the pile in a row from its marker, with primera as the index of the first card shown. An
// open pile of 14 with a limit of 10 starts at index 4, so at a step of 15 its last card stands
// 135 to the right.
void BazaPropiaParticularJuego::desplegarPozo()
{
    ReglasManoRumy* r = rumyRules();
    const double baseX = std::trunc(cartaPozo_->x()), baseY = std::trunc(cartaPozo_->y());
    const int n = int(listaCartasPozo.size());
    int paso = r ? r->distanciaEntreCartasPozo() : 15;
    int primera = 0;
    if (r && r->forzarDesplegarPozoCompleto())
        primera = 0;
    else if (!pozoAbierto) {
        // A closed pile shows its top two cards on one spot, as the step is 0; with 5 cards these
        // are indexes 3 and 4.
        primera = std::max(0, n - 2);
        paso = 0;
    } else if (n > (r ? r->pozoSize() : 10))
        primera = n - (r ? r->pozoSize() : 10);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        CartaJuego* c = listaCartasPozo[i];
        if (!c)
            continue;
        if (i < primera) {
            c->setVisible(false);
            continue;
        }
        const bool especial = r && c->carta() && r->desplieguePozoEspecial(*c->carta());
        c->setPos(baseX + paso * k, baseY - (especial ? ALZA_ESPECIAL : 0));
        c->setRotationDeg(especial ? 90 : 0);
        c->setVisible(true);
        c->sacarSombraCarta();
        // k counts placed cards, not list positions, so empty entries leave no gap in the row.
        ++k;
    }
    // A nonzero seat means a throw is still to be shown: the top card, already placed by the loop,
    // is put back at its origin and flies to slot k - 1.
    if (ULTIMO_INDICE_CARTA_TIRADA != 0 && n > 0 && listaCartasPozo.last()) {
        CartaJuego* arriba = listaCartasPozo.last();
        const QPointF desde = ULTIMO_INDICE_CARTA_TIRADA == 1
                                  ? QPointF(ULTIMA_POSICION_CARTA_X, ULTIMA_POSICION_CARTA_Y)
                                  : origenTiro(ULTIMO_INDICE_CARTA_TIRADA);
        // Cleared so that the next layout does not replay the same throw.
        ULTIMO_INDICE_CARTA_TIRADA = 0;
        const bool especial = r && arriba->carta() && r->desplieguePozoEspecial(*arriba->carta());
        const double hastaX = baseX + paso * std::max(0, k - 1);
        const double hastaY = std::trunc(cartaPozo_->y() - (especial ? ALZA_ESPECIAL : 0));
        arriba->setPos(desde);
        platform::Tween::to(arriba, LimitesMano::ANIM_CARTA_MS, {.x = hastaX, .y = hastaY},
                            opcionesTween(platform::Ease::QuadOut, int(std::lround(pozoDelay() * 1000))));
    }
    campoPozo_->setText(QString::number(n));
}

double BazaPropiaParticularJuego::pozoDelay() const
{
    if (pozoAnimStart_ < 0)
        return 0;
    return std::max<qint64>(0, pozoAnimStart_ - platform::Services::scheduler().now()) / 1000.0;
}

// Adds to the wait still left instead of replacing it. With 0.5 s remaining, a call with 0.7 moves
// the start to 1.2 s from now.
void BazaPropiaParticularJuego::setPozoDelay(double segundos)
{
    const qint64 ahora = platform::Services::scheduler().now();
    pozoAnimStart_ = ahora + qint64(std::lround((pozoDelay() + segundos) * 1000));
}

// Flies the sprite off and deletes it on landing. The guarded pointer turns the delete into a
// no-op if the sprite has gone before then, and list entries that still hold it become empty.
void BazaPropiaParticularJuego::volarYQuitar(CartaJuego* c, const QPointF& destino, int ms, int esperaMs)
{
    QPointer<CartaJuego> carta = c;
    platform::Tween::to(c, ms, {.x = destino.x(), .y = destino.y()},
                        opcionesTween(platform::Ease::QuadOut, esperaMs, [carta] { delete carta.data(); }));
}

// For the player's own seat the matching pile sprites are moved into the hand and the rest of the
// pile is deleted. For another seat the sprites fly off and remain in listaCartasPozo until each
// is deleted.
void BazaPropiaParticularJuego::jugadorRobaPozo(Jugador* jugador, const QList<Carta>& cartas)
{
    const int puesto = puestoDe(jugador);
    if (puesto == 1) {
        for (const Carta& carta : cartas) {
            CartaJuego* c = nullptr;
            for (const QPointer<CartaJuego>& p : listaCartasPozo)
                if (p && p->equalsModel(&carta)) {
                    c = p;
                    break;
                }
            if (c) {
                // A matched sprite leaves the pile list at once, so a second equal card in the
                // list finds another sprite, and the clean-up below does not delete this one.
                listaCartasPozo.removeAll(QPointer<CartaJuego>(c));
                // Without this, a click on the card in the hand would still count as a click on
                // the pile.
                c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_POZO);
                c->setRotationDeg(0);
            } else {
                // The hand holds what the server gave, also a card the pile lacked.
                c = nuevaCarta(&carta);
                c->setPos(cartaPozo_->pos());
            }
            if (!admitir(c))
                continue;
            c->agregarSombraCarta();
            listaCartasMano.append(c);
        }
        for (const QPointer<CartaJuego>& p : listaCartasPozo)
            delete p.data();
        listaCartasPozo.clear();
        desplegarCartasConAnimacion(true);
    } else {
        int i = 0;
        for (const QPointer<CartaJuego>& p : listaCartasPozo) {
            if (p) {
                p->bringToFront();
                volarYQuitar(p, finVuelo(puesto), VUELO_POZO_MS, ENTRE_VUELOS_POZO_MS * i);
            }
            // Starts are 200 ms apart: the third card leaves after 400 ms and lands at 1400 ms.
            // Empty entries use up their turn too.
            ++i;
        }
    }
    if (ReglasManoRumy* r = rumyRules())
        sonar(r->getSonidoRobarPozo());
}

// Pile 2 is taken first while it shows, then pile 1. Because the answer depends on visibility,
// callers must ask before they hide a pile.
CartaJuego* BazaPropiaParticularJuego::pilaMuertoActual() const
{
    return cartaMuerto(2)->isVisible() ? cartaMuerto(2) : cartaMuerto(1);
}

void BazaPropiaParticularJuego::jugadorRobaMuerto(Jugador* jugador)
{
    jugadorRobaMuertoGenerico(jugador, pilaMuertoActual(), CARTAS_MUERTO);
}

// Flies valueless cards from the pile to another seat. For seat 1 it just plays the sound, and
// hiding the pile is left to the caller.
void BazaPropiaParticularJuego::jugadorRobaMuertoGenerico(Jugador* jugador, CartaJuego* pila, int cantidad)
{
    const int puesto = puestoDe(jugador);
    if (pila && puesto != 1) {
        const QPointF fin = finVuelo(puesto);
        for (int i = 0; i < std::clamp(cantidad, 0, LimitesMano::MAX_CARTAS); ++i) {
            CartaJuego* dorso = nuevaCarta(nullptr);
            dorso->setMouseEnabled(false);
            dorso->setPos(pila->pos());
            dorso->setRotationDeg(pila->rotationDeg());
            dorso->setScaleX(pila->scaleX());
            dorso->setScaleY(pila->scaleY());
            // With 12 cards the last one starts after 1650 ms and lands 275 to the right of the
            // first.
            volarYQuitar(dorso, fin + QPointF(25 * i, 0), LimitesMano::ANIM_CARTA_MS,
                         ENTRE_VUELOS_MUERTO_MS * i);
        }
    }
    if (ReglasManoRumy* r = rumyRules())
        sonar(r->getSonidoRobarMuerto());
}

void BazaPropiaParticularJuego::usuarioRobaMuerto(const QList<Carta>& cartas)
{
    CartaJuego* pila = pilaMuertoActual();
    pila->setVisible(false);
    ReglasManoRumy* r = rumyRules();
    for (const Carta& carta : cartas.mid(0, LimitesMano::MAX_CARTAS)) {
        CartaJuego* c = nuevaCartaDelMazo(carta);
        if (!c)
            continue;
        c->agregarSombraCarta();
        c->setPos(pila->pos());
        c->setWidth(pila->width());
        c->setHeight(pila->height());
        c->setRotationDeg(pila->rotationDeg());
        // If the rules don't allow a throw now, the new cards stay without handlers until
        // habilitarCartas adds them.
        if (r && r->puedeTirarCarta)
            escucharComoCartaMano(c);
        listaCartasMano.append(c);
    }
    desplegarCartasConAnimacion();
    if (r)
        sonar(r->getSonidoRobarMuerto(true));
}

CartaJuego* BazaPropiaParticularJuego::pilaPie(int puesto) const
{
    // A seat outside 1 to 4 has no foot pile.
    if (puesto < 1 || puesto > 4)
        return nullptr;
    LayoutParticularJuego* a = area();
    const bool deDos = a && a->mesa() && a->mesa()->maxJugadores() == 2;
    return cartaMuerto((deDos ? PIEFIX2 : PIEFIX)[puesto]);
}

// For another seat, or when no card list is given, the foot is shown as anonymous cards flying
// off. For the player, hidden sprites are added to the hand and revealed one per step from the
// pile's place.
void BazaPropiaParticularJuego::jugadorLevantaPie(Jugador* jugador, int cantidad, const QList<Carta>* cartas)
{
    const int puesto = puestoDe(jugador);
    CartaJuego* pila = pilaPie(puesto);
    if (!pila) {
        qCDebug(lcMano) << "a foot taken at seat" << puesto << "which has no foot pile";
        return;
    }
    if (puesto != 1 || !cartas) {
        jugadorRobaMuertoGenerico(jugador, pila, cantidad);
        pila->setVisible(false);
        return;
    }
    ReglasManoRumy* r = rumyRules();
    // The foot's cards stand at positions 0, 3, 6 ... of the list; an empty entry is no card.
    int ocultas = 0;
    for (int i = 0; i < std::min<int>(cartas->size(), 3 * LimitesMano::MAX_CARTAS); i += 3) {
        const Carta& carta = (*cartas)[i];
        if (carta.palo.isEmpty() || carta.valor.isEmpty() || (r && r->aplicaRegla3Rojo(carta)))
            continue;
        if (nuevaCartaMano(carta))
            ++ocultas;
    }
    // The hidden cards need their final places before the chain starts, because pasoRobo reads
    // each card's position as its target.
    desplegarCartas();
    habilitarTirarCartas();
    // The reveal steps are the hidden cards, not the list's length (three times as long): a
    // chain never steps past the foot.
    CANT_CARTAS_ROBADAS_MAZO = std::clamp(std::min(cantidad, ocultas), 0, LimitesMano::MAX_CARTAS);
    contCartasRobadasRepartidas = 0;
    QPointer<CartaJuego> p = pila;
    platform::Scheduler& reloj = platform::Services::scheduler();
    // robarDesde starts no timer while robo_ is set, so an older chain has to be cancelled and its
    // id zeroed first.
    reloj.cancel(robo_);
    robo_ = 0;
    // The pile is held by a guarded pointer because reemplazarMarcadorMuerto may delete that
    // sprite before the chain ends.
    robarDesde(QPointF(std::trunc(pila->x()), std::trunc(pila->y())), pila->rotationDeg(), [p] {
        if (p)
            p->setVisible(false);
    });
    reloj.cancel(roboExtra_);
    // A chain that has finished leaves CANT_CARTAS_ROBADAS_MAZO at 0, which makes this late step
    // do nothing.
    roboExtra_ = reloj.callLater(
        PASO_PIE_EXTRA_MS,
        [this] {
            roboExtra_ = 0;
            // One more step, unless a chain is still pending (it would run twice).
            if (!robo_ && CANT_CARTAS_ROBADAS_MAZO > 0)
                pasoRobo();
        },
        this);
    pila->setVisible(false);
    if (r)
        sonar(r->getSonidoRobarCarta());
}
