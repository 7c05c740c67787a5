#include "truco/UI/TrucoBaza.h"

#include "JuegoParticular/UI/OpcionesTween.h"
#include "UI/mesa/CartaJuego.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "truco/TrucoNetMsg.h"
#include "truco/TrucoScene.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/MazoMuestra.h"

#include <QTransform>
#include <array>

namespace {

const QByteArray CLAVE_TIRAR("trucoTirar");
// The deal sound of a played card (reparteCarta3).
constexpr int SONIDO_TIRO = 2;
// The fan: where the first card stands and how far apart they are; its turns, card by card. It
// stands far enough right for its first, turned card to clear the face-up card on its left, which
// the open chat keeps from going further left.
constexpr double FAN_X = 295, FAN_PASO = 20, FAN_Y = 12, FAN_Y_PRIMERA = 29;
constexpr std::array<double, 3> FAN_GIRO{-30, 0, 30};
constexpr double CORRIMIENTO_MESA = 30;

struct LugarGiro {
    QPointF lugar;
    double giro;
};

} // namespace

TrucoBaza::TrucoBaza(platform::View* parent) : BazaPropiaParticularJuego(parent)
{
    ocultarMuebles();
    controles_ = new ControlesTruco(this);
    controles_->setName(QStringLiteral("controles"));
    controles_->setPos(SITIO_CONTROLES);
    // The face-up card stands left of the fan, its label above it.
    if (View* m = muestra()) {
        m->setPos(SITIO_MUESTRA);
        m->setWidth(ANCHO_MUESTRA);
        m->setHeight(ALTO_MUESTRA);
    }
    if (View* e = child(QStringLiteral("etiquetaMuestra")))
        e->setPos(SITIO_MUESTRA.x() - 10, SITIO_MUESTRA.y() - 18);
}

TrucoBaza::~TrucoBaza()
{
    platform::Services::scheduler().cancelOwner(&pasos_);
}

void TrucoBaza::ocultarMuebles()
{
    for (const char* n : {"fondoJuegosPropios", "fondoJuegosAjenos", "cartaMazo", "flecha", "cartaPozo",
                          "fondoPozo", "campoPozo", "etiquetaBajadaMinima", "botonOrdenarColor",
                          "botonOrdenarNumero", "botonCortar", "muestra", "etiquetaMuestra"})
        if (View* v = child(QLatin1String(n)))
            v->setVisible(false);
    for (int i = 1; i <= 4; ++i)
        if (CartaJuego* m = cartaMuerto(i))
            m->setVisible(false);
}

LayoutParticularTruco* TrucoBaza::owner() const
{
    return qobject_cast<LayoutParticularTruco*>(parentView());
}

int TrucoBaza::asientos() const
{
    const LayoutParticularTruco* a = owner();
    return a && a->mesa() ? a->mesa()->maxJugadores() : 0;
}

// ---- places ----

// At six seats every card lies in a gap between the plates, clear of them, of the seats' big cards
// and of any dealer's deck: the right seat's between the upper-right plate and its own, the left
// seat's between the upper-left plate and its own, right of its big cards; the corner seats' lie
// across beside their plates, under the top seat's, as the side seats' do (the corners leave no
// room for a card turned toward the middle between the header, the top bar and the plates).
QPointF TrucoBaza::lugarMesa(int puesto, int asientos)
{
    const bool deCuatro = asientos == 4;
    switch (puesto) {
    case 1:
        return {327, -125};
    case 2:
        return {327, -255};
    case 3:
        return {495, deCuatro ? -210.0 : -156.0};
    // At four seats the left seat's card lies a little in and up, clear of that seat's big cards
    // and of a deck beside it, and below the top seat's balloon.
    case 4:
        return deCuatro ? QPointF(235, -265) : QPointF(241, -194);
    case 5:
        return {325, -264};
    case 6:
        return {443, -222};
    default:
        return {0, 0};
    }
}

double TrucoBaza::giroMesa(int puesto)
{
    switch (puesto) {
    case 3:
    case 6:
        return -90;
    case 4:
    case 5:
        return 90;
    default:
        return 0;
    }
}

QPointF TrucoBaza::destinoBarrido(int puesto)
{
    switch (puesto) {
    case 1:
        return {306, 161};
    case 2:
        return {306, -600};
    case 3:
        return {900, -178};
    case 4:
        return {-132, -178};
    case 5:
        return {-131, -338};
    case 6:
        return {736, -338};
    default:
        return {0, 0};
    }
}

std::optional<QPointF> TrucoBaza::lugarMazo(int puesto, int asientos)
{
    const bool deCuatro = asientos == 4;
    switch (puesto) {
    case 1:
        return QPointF(390, -155);
    // The top seat's deck lies right of its cards, clear of the header row; at four seats the
    // right seat's stands a little up, clear of its played card. At six seats each deck stands
    // clear of every seat's played card: the top seat's a little up, the side seats' below their
    // cards, the corner seats' above their plates.
    case 2:
        return asientos == 6 ? QPointF(507, -303) : QPointF(507, -288);
    case 3:
        return deCuatro ? QPointF(450, -271) : QPointF(464, -92);
    case 4:
        return deCuatro ? QPointF(165, -200) : QPointF(170, -132);
    case 5:
        return QPointF(136, -302);
    case 6:
        return QPointF(572, -302);
    default:
        return std::nullopt;
    }
}

double TrucoBaza::giroMazo(int puesto, int asientos)
{
    const bool deCuatro = asientos == 4;
    switch (puesto) {
    case 1:
        return 25;
    case 2:
        return 155;
    case 3:
        return deCuatro ? -110 : -80;
    case 4:
        return deCuatro ? 65 : 50;
    case 5:
        return 150;
    case 6:
        return -155;
    default:
        return 0;
    }
}

// ---- records ----

void TrucoBaza::setUltimaAccion(Jugador* jugador, const QString& accion)
{
    ultimaAccion_.jugador = jugador;
    ultimaAccion_.accion = accion;
}

// ---- the hand ----

void TrucoBaza::reset()
{
    platform::Services::scheduler().cancelOwner(&pasos_);
    BazaPropiaParticularJuego::reset();
    controles_->deshabilitarBotonesDialogo();
    for (const QPointer<CartaJuego>& c : listaCartas_)
        delete c.data();
    listaCartas_.clear();
    quitarCartasMesa(0);
    // Cards still flying to a winner or fading go with the hand.
    for (View* v : childViews())
        if (auto* c = qobject_cast<CartaJuego*>(v); c && c->property("trucoEnVuelo").toBool())
            delete c;
    for (View* v : {muestra(), child(QStringLiteral("etiquetaMuestra"))})
        if (v)
            v->setVisible(false);
    controles_->reset();
    // The dealer notice comes just before its hand's deal, whose reset keeps the deck; any later
    // reset hides it.
    if (mazoMuestra_ && !mazoNuevo_)
        mazoMuestra_->setVisible(false);
    mazoNuevo_ = false;
}

void TrucoBaza::ocultarMazo()
{
    mazoNuevo_ = false;
    if (mazoMuestra_)
        mazoMuestra_->setVisible(false);
}

void TrucoBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    listaCartas_.clear();
    for (const Carta& carta : cartas) {
        if (carta.palo == QLatin1String("N") || carta.valor == QLatin1String("-1")) {
            listaCartas_.append(nullptr);
            continue;
        }
        CartaJuego* c = nuevaCartaMano(carta);
        listaCartas_.append(c);
    }
    desplegarCartas();
    const LayoutParticularTruco* a = owner();
    const int jugadores = a && a->mesa() ? a->mesa()->cantJugadores() : 0;
    CANT_JUGADORES = jugadores;
    // Every pair of the message is a step, empty slots included; a step over a slot moves nothing.
    platform::Services::scheduler().callLater(
        INTERVALO_REPARTO_MS, [this] { repartir(); }, &pasos_);
    contadorCartasRepartidas = 0;
    CANT_CARTAS_REPARTIR = int(cartas.size());
    deshabilitarTirarCarta();
    if (jugadores > 2 && Opciones::configurado() && Opciones::modalidad() != QLatin1String("truco_pa"))
        controles_->habilitarBotonesDialogo();
    else
        controles_->deshabilitarBotonesDialogo();
}

void TrucoBaza::ordenarCartas(const QString&, bool)
{
    desplegarCartasConAnimacion();
}

void TrucoBaza::desplegarCartasConAnimacion(bool, bool)
{
    for (int i = 0; i < listaCartasMano.size(); ++i) {
        CartaJuego* c = listaCartasMano[i];
        if (!c)
            continue;
        c->bringToFront();
        c->setVisible(true);
        c->setRotationDeg(0);
        c->setWidth(ANCHO_CARTA);
        c->setHeight(ALTO_CARTA);
        const double giro = i < int(FAN_GIRO.size()) ? FAN_GIRO[i] : 0.0;
        const QPointF lugar = lugarFan(i, giro);
        platform::Tween::to(c, ANIM_FAN_MS, {.x = lugar.x(), .y = lugar.y(), .rotation = giro},
                            opcionesTween(platform::Ease::SineOut));
    }
}

QPointF TrucoBaza::lugarFan(int i, double giro) const
{
    // A sprite turns about its top left corner; a fanned card turns about the middle of its
    // bottom edge, which stays where the unturned card's would be.
    const QPointF sinGiro(FAN_X + FAN_PASO * i, i == 0 ? FAN_Y_PRIMERA : FAN_Y);
    const QPointF pie(ANCHO_CARTA / 2.0, ALTO_CARTA);
    QTransform t;
    t.rotate(giro);
    return sinGiro + pie - t.map(pie);
}

void TrucoBaza::habilitarCartas(const QList<Carta>&)
{
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        platform::Tween::to(c, HABILITAR_MS, {.tintStrength = 0.0});
        escucharClick(c, CLAVE_TIRAR);
        c->setHandCursor(true);
    }
}

void TrucoBaza::clickCarta(CartaJuego* carta)
{
    if (!carta || !carta->carta())
        return;
    const QString codigo = controles_->isCartaTapada() ? QString(TrucoNetMsg::PARAM_TIRAR_CARTA_CERRADA)
                                                       : QString(TrucoNetMsg::PARAM_TIRAR_CARTA);
    if (LayoutParticularTruco* a = owner())
        if (TrucoScene* escena = a->trucoDelegate())
            escena->mesaTruco_enviarPeticion(codigo + QLatin1Char('|') + carta->palo() + QLatin1Char('|') +
                                             carta->valor());
    controles_->deshabilitarControles();
}

void TrucoBaza::deshabilitarTirarCarta()
{
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        c->setTint(COLOR_DESHABILITADA, c->property("trucoTinte").isValid() ? c->tintStrength() : 0.0);
        c->setProperty("trucoTinte", true);
        platform::Tween::to(c, DESHABILITAR_MS, {.tintStrength = AMOUNT_SOMBRA_CARTA_DESENFOQUE});
        c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_TIRAR);
        c->setHandCursor(false);
    }
}

void TrucoBaza::habilitarPeticion(const QString& codigo)
{
    if (codigo == TrucoNetMsg::PARAM_TIRAR_CARTA)
        habilitarCartas();
    else
        controles_->habilitarPeticion(codigo);
}

// ---- the table ----

void TrucoBaza::tiroCarta(int puesto, const std::optional<Carta>& carta, bool tapada)
{
    deshabilitarTirarCarta();
    CartaJuego* c = nullptr;
    if (puesto == 1 && carta)
        if ((c = getCarta(*carta))) {
            listaCartasMano.removeAll(c);
            platform::Tween::to(c, QUITAR_TINTE_MS, {.tintStrength = 0.0});
        }
    if (!c) {
        c = nuevaCarta(carta ? &*carta : nullptr);
        const LayoutParticularTruco* a = owner();
        if (CartaJuego* muerto = a ? a->getMuertoAt(puesto) : nullptr)
            c->setPos(mapFromItem(muerto->parentItem(), muerto->pos()));
        c->setWidth(ANCHO_CARTA);
        c->setHeight(ALTO_CARTA);
    }
    cartasMesa_.append(c);
    c->bringToFront();
    const QPointF lugar = lugarMesa(puesto, asientos());
    platform::Tween::to(c, ANIM_MESA_MS,
                        {.x = lugar.x() - CORRIMIENTO_MESA, .y = lugar.y(), .rotation = giroMesa(puesto)},
                        opcionesTween(platform::Ease::SineOut));
    sonar(SONIDO_TIRO);
    if (tapada)
        c->mostrarReverso(true);
}

void TrucoBaza::barrerCartasMesa()
{
    const LayoutParticularTruco* a = owner();
    const int puesto = a ? a->puestoDe(ultimoGanadorMano_) : 0;
    if (puesto == 1)
        for (const QPointer<CartaJuego>& c : listaCartas_)
            if (c)
                c->bringToFront();
    const QPointF destino = destinoBarrido(puesto);
    for (const QPointer<CartaJuego>& c : cartasMesa_) {
        if (!c)
            continue;
        c->setProperty("trucoEnVuelo", true);
        QPointer<CartaJuego> carta = c;
        platform::Tween::to(c, ANIM_BARRIDO_MS,
                            {.x = destino.x(),
                             .y = destino.y(),
                             .width = ANCHO_CARTA * ESCALA_BARRIDO,
                             .height = ALTO_CARTA * ESCALA_BARRIDO},
                            opcionesTween(platform::Ease::SineOut, ESPERA_BARRIDO_MS, [this, carta] {
                                listaCartas_.removeAll(carta);
                                delete carta.data();
                            }));
    }
    cartasMesa_.clear();
}

void TrucoBaza::nuevaRonda(int n)
{
    rondaActual_ = n;
    quitarCartasMesa(FUNDIDO_RONDA_MS);
}

void TrucoBaza::quitarCartasMesa(int fundidoMs)
{
    for (const QPointer<CartaJuego>& c : cartasMesa_) {
        if (!c)
            continue;
        listaCartasMano.removeAll(c);
        if (fundidoMs <= 0) {
            listaCartas_.removeAll(c);
            delete c.data();
            continue;
        }
        c->setProperty("trucoEnVuelo", true);
        QPointer<CartaJuego> carta = c;
        platform::Tween::to(c, fundidoMs, {.alpha = 0.0},
                            opcionesTween(platform::Ease::Linear, 0, [this, carta] {
                                listaCartas_.removeAll(carta);
                                delete carta.data();
                            }));
    }
    cartasMesa_.clear();
}

void TrucoBaza::setRepartidor(int puesto)
{
    delete mazoMuestra_.data();
    const std::optional<QPointF> lugar = lugarMazo(puesto, asientos());
    if (!lugar) {
        qCDebug(lcFamily) << "truco hand: no deck place for seat" << puesto;
        return;
    }
    mazoMuestra_ = new MazoMuestra(this);
    mazoMuestra_->setPos(*lugar);
    mazoMuestra_->setRotationDeg(giroMazo(puesto, asientos()));
    mazoMuestra_->setVisible(true);
    mazoNuevo_ = true;
}

void TrucoBaza::setMuestra(const Carta& carta)
{
    if (mazoMuestra_)
        mazoMuestra_->setMuestra(nuevaCarta(&carta));
    if (auto* vista = qobject_cast<CartaJuego*>(muestra())) {
        vista->valorCarta(&carta);
        vista->setVisible(true);
    }
    if (View* etiqueta = child(QStringLiteral("etiquetaMuestra")))
        etiqueta->setVisible(true);
}
