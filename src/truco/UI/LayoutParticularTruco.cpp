/*
 * Adapts the shared game frame to a truco table: it hides pieces truco does not use, moves seats
 * with their flower, click area, balloon and card spot, and turns game events into seat cards,
 * pool cards, balloons, voices and chat lines. setUp places the frame and the four-seat ring,
 * while the six-seat ring waits for mostrarInfoParticularMesa. Event methods look up the player's
 * seat first and mostly do nothing when there is none. Delayed work hangs on two owner keys,
 * diferidos_ for balloons and alzarChat_ for raising the chat, so each can be cancelled
 * separately.
 */
#include "truco/UI/LayoutParticularTruco.h"

#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/Idioma.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcasPuesto.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "truco/TrucoNetMsg.h"
#include "truco/TrucoRespuestaEvent.h"
#include "truco/TrucoScene.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"
#include "truco/UI/VentanaPerrosEchados.h"
#include "truco/VocesTruco.h"

namespace {

// The card spot of each seat, near the seat towards the middle (area coordinates).
constexpr QPointF SITIOS_MUERTO[6] = {{355, 430}, {355, 40}, {640, 200}, {50, 200}, {570, 85}, {150, 85}};
// The tally board top left, above the left seat.
// The chalk board under the frame's header row and over the left seat's plate.
constexpr QPointF SITIO_TABLA{6, 28};
constexpr double ESCALA_TABLA = 0.7;
// The user's clock left of the hand, clear of the call panel and the open chat.
constexpr QPointF SITIO_RELOJ{250, 328};
constexpr double MESA_CORRIDA = 5;
// Right of the header's game length ("30"), on its line.
constexpr QPointF SITIO_FLOR_TRUCO{34, -2};
// The central message above the user's cards, clear of the table cards.
constexpr double Y_TEXTO = 350, Y_DETALLES = 380;

// Where a truco table seats the others (frame coordinates), and whose place in the frame's
// drawing each seat takes: its flower, click area, balloon and card spot keep that place's offset
// from the seat. At four seats 3 and 4 stand in from the sides, so that their face-down cards stay
// on the stage. At six seats they stand lower, under the corners, and 5 and 6 change corners: the
// ring then follows the truco seat order (the partners at 6 and 5) and every seat's cards land
// and sweep on its own side of the table.
struct LugarPuesto {
    int puesto;
    // Seat whose offsets in the original drawing are borrowed; it differs from puesto only where
    // seats change corners.
    int como;
    QPointF sitio;
};
// Used for seat 2 at every table size, so the two lists below leave it out.
constexpr QPointF SITIO_ARRIBA{350, 88};
constexpr LugarPuesto LUGARES_CUATRO[] = {{3, 3, {616, 260}}, {4, 4, {52, 260}}};
// Seat 5 borrows the offsets of 6 and seat 6 those of 5, because each now stands in the other's
// corner.
constexpr LugarPuesto LUGARES_SEIS[] = {
    {3, 3, {616, 280}}, {4, 4, {52, 280}}, {5, 6, {135, 150}}, {6, 5, {600, 130}}};
// The gift panel hangs under its button, clear of the call panel at the bottom right.
constexpr double SEPARACION_PANEL_REGALOS = 4;

// Reads the mode only once the options are configured; before that every table counts as ordinary
// truco.
bool esTrucoPA()
{
    return Opciones::configurado() && Opciones::modalidad() == QLatin1String("truco_pa");
}

// "Ana Luz" gives "Ana"; a null player gives an empty string.
QString primeraPalabra(const Jugador* j)
{
    return j ? j->nickname().section(QLatin1Char(' '), 0, 0) : QString();
}

} // namespace

LayoutParticularTruco::LayoutParticularTruco(platform::View* parent) : LayoutParticularJuego(parent)
{
    // Some of these are looked up by name and may be null, hence the check in the loop.
    for (View* v : {static_cast<View*>(marcadorPuntos()), static_cast<View*>(mazoCamaleon()),
                    child(QStringLiteral("datosBuraco")), child(QStringLiteral("graficoMazo")),
                    child(QStringLiteral("txtCantidadMazo")), child(QStringLiteral("equipo1")),
                    child(QStringLiteral("equipo2_A")), child(QStringLiteral("equipo2_B")),
                    child(QStringLiteral("equipo3")), child(QStringLiteral("equipo4"))})
        if (v)
            v->setVisible(false);
    // The shift is relative to where the base put the round table, so it must be applied just once
    // per area.
    mesaRedonda()->setX(mesaRedonda()->x() + MESA_CORRIDA);
    mesaRedonda()->setVisible(true);
    // The flower badge of a table played with flor, in the header beside the game's length.
    if (View* flor = child(QStringLiteral("florTruco")); flor && child(QStringLiteral("puntos"))) {
        MarcasPuesto::pintarFlor(flor);
        flor->setMouseEnabled(false);
        flor->setPos(child(QStringLiteral("puntos"))->pos() + SITIO_FLOR_TRUCO);
    }
    // Seat i uses entry i - 1, so muerto3 goes to (640, 200). These spots must be set before the
    // first ubicarPuesto, which records them as the original places that all later offsets start
    // from.
    for (int i = 1; i <= 6; ++i)
        if (View* m = child(QStringLiteral("muerto%1").arg(i)))
            m->setPos(SITIOS_MUERTO[i - 1]);
    tablaPuntosTruco_ = new TablaPuntosGrande(this);
    tablaPuntosTruco_->setName(QStringLiteral("tablaPuntosTruco"));
    tablaPuntosTruco_->setPos(SITIO_TABLA);
    tablaPuntosTruco_->setScaleXY(ESCALA_TABLA);
    timer()->setPos(SITIO_RELOJ);
}

LayoutParticularTruco::~LayoutParticularTruco()
{
    // Both keys are addresses of members, so their pending calls are cancelled before those
    // members go away.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    platform::Services::scheduler().cancelOwner(&alzarChat_);
    // Lent to the frame: it goes with the area (later, as the frame may be taking its children
    // down right now).
    if (ventanaPerros_ && !containsView(ventanaPerros_)) {
        ventanaPerros_->setVisible(false);
        ventanaPerros_->deleteLater();
    }
}

// Null when there is no pool or it is of another type, so callers check the result before using
// it.
TrucoBaza* LayoutParticularTruco::trucoBaza() const
{
    return qobject_cast<TrucoBaza*>(bazaPropia());
}

// ---- set-up and clearing ----

void LayoutParticularTruco::setUp(Mesa* mesa)
{
    // The base gets the table first; ubicarMarco then asks mesa() how many seats it has.
    LayoutParticularJuego::setUp(mesa);
    ubicarMarco();
    LayoutJuegoGral* marco = layoutGral();
    ChatMesa* chat = marco ? marco->chatMesa() : nullptr;
    if (!chat)
        return;
    // The chat starts open: the box's open stop is its position 1.
    if (chat->posicion() != ChatMesa::POSICION_ABIERTA)
        chat->ocultarMostrar();
    // Weak pointers, because the frame or the chat may be destroyed before the delay ends.
    QPointer<LayoutJuegoGral> m = marco;
    QPointer<ChatMesa> c = chat;
    // Keyed to alzarChat_ and not to diferidos_, so that limpiarMesa, which drops the pending
    // balloons, does not also cancel raising the chat. Only tearDown and the destructor do.
    platform::Services::scheduler().callLater(
        ESPERA_CHAT_ARRIBA_MS,
        [m, c] {
            if (m && c)
                m->bringToFront(c);
        },
        &alzarChat_);
}

// Every position set here is absolute or derived from a fixed piece, so calling it again gives the
// same layout instead of adding up shifts.
void LayoutParticularTruco::ubicarMarco()
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    if (marco->texto())
        marco->texto()->setY(Y_TEXTO);
    if (marco->detalles())
        marco->detalles()->setY(Y_DETALLES);
    View* boton = marco->child(QStringLiteral("botonAnimaciones"));
    if (View* panel = marco->panelAnimaciones(); boton && panel) {
        // The button's bounds are taken in frame coordinates and the panel is aligned to its right
        // edge: with that edge at 700 and a panel 200 wide, x is 500.
        const QRectF b = boton->mapRectToParent(boton->contentRect());
        panel->setPos(b.right() - PanelAnimaciones::panel().width(), b.bottom() + SEPARACION_PANEL_REGALOS);
    }
    // The top seat stands a little lower, so that its three cards clear the shell's top bar.
    ubicarPuesto(2, 2, SITIO_ARRIBA);
    // Uses the table's capacity, not the players present, so seats do not move as people come and
    // go.
    if (mesa() && mesa()->maxJugadores() == 4)
        for (const LugarPuesto& l : LUGARES_CUATRO)
            ubicarPuesto(l.puesto, l.como, l.sitio);
}

void LayoutParticularTruco::ubicarSeisPuestos()
{
    // The order of the list does not matter: offsets come from the saved originals, so seat 5 can
    // borrow from 6 whether or not 6 has already moved.
    for (const LugarPuesto& l : LUGARES_SEIS)
        ubicarPuesto(l.puesto, l.como, l.sitio);
}

// Moves a seat and carries its four companion pieces along, keeping the offsets that seat como had
// in the drawing. If seat 3 were drawn at (660, 220), moving it to (616, 280) gives a shift of
// (-44, 60), and its card spot goes from (640, 200) to (596, 260).
void LayoutParticularTruco::ubicarPuesto(int puesto, int como, const QPointF& sitio)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    // The snapshot must come before the first setPos below and be taken only once; reading the
    // places again after a move would make the shifts accumulate. It covers seats 2 to 6, so como
    // must be in that range.
    if (!lugaresOriginales_) {
        // The frame's drawing, before any truco table moved a seat.
        lugaresOriginales_ = true;
        for (int i = 2; i <= 6; ++i)
            originales_[i] = {
                marco->getPuestoAt(i)->pos(), marco->child(QStringLiteral("flor%1").arg(i))->pos(),
                marco->botonInvisible(i)->pos(), marco->globoDialogo(i)->pos(), getMuertoAt(i)->pos()};
    }
    const Originales& o = originales_[como];
    const QPointF d = sitio - o.puesto;
    marco->getPuestoAt(puesto)->setPos(sitio);
    marco->child(QStringLiteral("flor%1").arg(puesto))->setPos(o.flor + d);
    marco->botonInvisible(puesto)->setPos(o.boton + d);
    marco->globoDialogo(puesto)->setPos(o.globo + d);
    getMuertoAt(puesto)->setPos(o.muerto + d);
}

void LayoutParticularTruco::mostrarInfoParticularMesa()
{
    const QStringList params = mesa() ? mesa()->params() : QStringList();
    if (params.size() > 1 && MesaRules::registradas())
        child<platform::TextField>(QStringLiteral("puntos"))
            ->setText(MesaRules::instance().textoTipoMesa(params[1]));
    if (LayoutJuegoGral* marco = layoutGral())
        marco->mostrarMembretesPuestosJugador(true);
    // A missing or non-numeric option gives 0 here, since value() returns an empty string past the
    // end and toInt() turns that into 0.
    tablaPuntosTruco_->setSeparador(params.value(1).toInt());
    // The fourth option is read only when the table has one.
    const bool conFlor = !esTrucoPA() && params.size() > 3 && params[3] == QLatin1String("1");
    // Shown only outside truco_pa and with a fourth option of "1"; a table with three options
    // hides it.
    child(QStringLiteral("florTruco"))->setVisible(conFlor);
    if (mesa() && mesa()->maxJugadores() == 6)
        ubicarSeisPuestos();
}

// Does nothing: seat places depend on maxJugadores and are set in ubicarMarco and
// mostrarInfoParticularMesa.
void LayoutParticularTruco::cantJugadores() {}

void LayoutParticularTruco::limpiarMesa()
{
    // Pending balloons go first, so that none from the finished play pops up over the cleared
    // table.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    if (LayoutJuegoGral* marco = layoutGral())
        for (int i = 2; i <= 6; ++i)
            if (PuestoJugador* p = marco->getPuestoAt(i))
                p->cantCartasGrandes(0);
    tablaPuntosTruco_->reset();
    if (TrucoBaza* baza = trucoBaza()) {
        baza->reset();
        baza->ocultarMazo();
    }
}

// The area clears itself before the base tears down, because limpiarMesa still reaches the seats
// through the frame. The chat raise is cancelled here since limpiarMesa leaves it pending.
void LayoutParticularTruco::tearDown()
{
    platform::Services::scheduler().cancelOwner(&alzarChat_);
    cerrarVentanaPerros();
    limpiarMesa();
    LayoutParticularJuego::tearDown();
}

// Also closes an unanswered dogs window, so it does not outlast the turn it belongs to.
void LayoutParticularTruco::terminoTurnoJugador()
{
    LayoutParticularJuego::terminoTurnoJugador();
    cerrarVentanaPerros();
}

// ---- seats ----

PuestoJugador* LayoutParticularTruco::puestoDeJugador(Jugador* jugador) const
{
    LayoutJuegoGral* marco = layoutGral();
    const int puesto = puestoDe(jugador);
    PuestoJugador* p = marco && puesto >= 1 ? marco->getPuestoAt(puesto) : nullptr;
    if (!p)
        qCDebug(lcFamily) << "truco area: a player not seated here";
    return p;
}

CartaJuego* LayoutParticularTruco::getMuerto(Jugador* jugador) const
{
    return getMuertoAt(puestoDe(jugador));
}

// Any seat outside 1 to 6 gives null, which also covers getMuerto with a player who has no seat.
CartaJuego* LayoutParticularTruco::getMuertoAt(int puesto) const
{
    if (puesto < 1 || puesto > 6)
        return nullptr;
    return child<CartaJuego>(QStringLiteral("muerto%1").arg(puesto));
}

// Deals face-down cards by players present: two gives seat 2, four gives 3 and 4, six gives 2, 3
// and 4. In truco_pa seat 2 is always added, so four players there give 2, 3 and 4. Seats 5 and 6,
// the partners at a table of six, are never in the list.
void LayoutParticularTruco::nuevaManoTruco()
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco || !mesa())
        return;
    const int n = mesa()->cantJugadores();
    QList<int> puestos;
    if (n == 2 || n == 6 || esTrucoPA())
        puestos << 2;
    if (n >= 4)
        puestos << 3 << 4;
    for (int p : puestos)
        if (PuestoJugador* puesto = marco->getPuestoAt(p))
            puesto->repartirCartasGrandes();
}

void LayoutParticularTruco::asignarCartasPuesto(Jugador* jugador, const std::optional<QList<Carta>>& cartas)
{
    PuestoJugador* p = puestoDeJugador(jugador);
    if (!p)
        return;
    // No list at all is different from an empty list: the first shows three cards without values,
    // the second goes on to asignarValoresCartas with nothing in it.
    if (!cartas) {
        p->mostrarCartasGrandes(std::nullopt, std::nullopt, std::nullopt, true);
        return;
    }
    QList<std::optional<Carta>> lista;
    for (const Carta& c : *cartas)
        lista.append(c);
    p->asignarValoresCartas(lista);
}

void LayoutParticularTruco::tirarCarta(Jugador* jugador, const std::optional<Carta>& carta, bool tapada)
{
    const int puesto = puestoDe(jugador);
    if (puesto < 1) {
        qCDebug(lcFamily) << "truco area: a card from a player not seated here";
        return;
    }
    // Seat 1 is the user's own and has no big cards to take away here; the pool below gets the
    // card from every seat.
    if (puesto > 1)
        if (PuestoJugador* p = puestoDeJugador(jugador))
            p->sacarCartaGrande(carta);
    if (TrucoBaza* baza = trucoBaza())
        baza->tiroCarta(puesto, carta, tapada);
}

void LayoutParticularTruco::hayGanadorMano(Jugador*, int) {}

// ---- notices ----

QString LayoutParticularTruco::textoAccion(const QString& codigo)
{
    // These two codes are settled before the mode is looked at, so they read the same in truco_pa.
    if (codigo == TrucoNetMsg::PARAM_EN_LEY)
        return QStringLiteral("En Ley");
    if (codigo == TrucoNetMsg::PARAM_IRSE_MAZO)
        return Idioma::getEtiqueta(QStringLiteral("meFui"));
    // Only the text changes in this mode. avisoAccion still hands the original code to the voices.
    if (esTrucoPA()) {
        if (codigo == TrucoNetMsg::PARAM_RETRUCO)
            return Idioma::getAccion(QStringLiteral("V6"));
        if (codigo == TrucoNetMsg::PARAM_VALE_4)
            return Idioma::getAccion(QStringLiteral("V9"));
    }
    return Idioma::getAccion(codigo);
}

// "SB" has its own action text; any other value, such as "27", follows the "Tengo" label after a
// space.
QString LayoutParticularTruco::textoPuntos(const QString& valor)
{
    if (valor == QLatin1String("SB"))
        return Idioma::getAccion(valor);
    return Idioma::getEtiqueta(QStringLiteral("Tengo")) + QLatin1Char(' ') + valor;
}

QString LayoutParticularTruco::lineaChat(const QString& nickname, const QString& texto)
{
    // Nickname and text are escaped so that typed markup shows as plain characters. They are also
    // filled in by one two-argument arg() call, so a "%4" inside a nickname is not taken for a
    // placeholder.
    return QStringLiteral("<b><font color=\"%1\" size=\"%2\">%3» </font></b> <i>%4</i>")
        .arg(QLatin1String(COLOR_NICK_CHAT))
        .arg(TAMANIO_NICK_CHAT)
        .arg(platform::TextField::escapeMarkup(nickname), platform::TextField::escapeMarkup(texto));
}

// Takes plain text: lineaChat does the escaping, and a caller that escaped first would show the
// entities.
void LayoutParticularTruco::lineaJuego(Jugador* jugador, const QString& texto)
{
    LayoutJuegoGral* marco = layoutGral();
    if (marco && marco->chatMesa() && jugador)
        marco->chatMesa()->addGameActionToChat(lineaChat(jugador->nickname(), texto));
}

void LayoutParticularTruco::avisoAccion(Jugador* jugador, const QString& codigo)
{
    LayoutJuegoGral* marco = layoutGral();
    // A player without a seat gets no balloon, voice or chat line.
    if (!marco || !jugador || !puestoDeJugador(jugador))
        return;
    const QString texto = textoAccion(codigo);
    // Texts of two or more characters show at once; a single character or an empty text waits
    // ESPERA_GLOBO_MS. Only the balloon is delayed, as the voice and the chat line follow
    // immediately in both cases.
    if (texto.size() > 1) {
        marco->mostrarGloboDialogo(jugador, texto, false);
    } else {
        QPointer<LayoutJuegoGral> m = marco;
        QPointer<Jugador> j = jugador;
        const QString corto = Idioma::getAccion(codigo);
        // The text is captured by value and the frame and player weakly, so the call does nothing
        // if either is gone. The diferidos_ key lets limpiarMesa drop it.
        platform::Services::scheduler().callLater(
            ESPERA_GLOBO_MS,
            [m, j, corto] {
                if (m && j)
                    m->mostrarGloboDialogo(j, corto, false);
            },
            &diferidos_);
    }
    if (Configuracion::SONIDO_ON())
        VocesTruco::getInstance().reproducir(codigo, jugador->sexo());
    lineaJuego(jugador, texto);
}

void LayoutParticularTruco::mostrarPuntosJugador(Jugador* jugador, const QString& valor)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco || !jugador || !puestoDeJugador(jugador))
        return;
    const QString texto = textoPuntos(valor);
    marco->mostrarGloboDialogo(jugador, texto, false);
    lineaJuego(jugador, texto);
}

void LayoutParticularTruco::mostrarCartasFlorEnvido(Jugador* jugador, const std::optional<Carta>& primera,
                                                    const std::optional<Carta>& segunda,
                                                    const std::optional<Carta>& tercera)
{
    // Cards without a value are passed on as they are, so the seat receives all three positions in
    // order.
    if (PuestoJugador* p = puestoDeJugador(jugador))
        p->mostrarCartasGrandes(primera, segunda, tercera);
}

void LayoutParticularTruco::nuevaRondaTruco(int n)
{
    if (TrucoBaza* baza = trucoBaza())
        baza->nuevaRonda(n);
    // Indexed by n - 1 after the range check: round 2 gives the "segunda" label before the "ronda"
    // one. Any other number leaves the "ronda" label alone, though the pool is still told n.
    static const char* const NOMBRES[3] = {"primera", "segunda", "tercera"};
    QString linea = Idioma::getEtiqueta(QStringLiteral("ronda"));
    if (n >= 1 && n <= 3)
        linea = Idioma::getEtiqueta(QLatin1String(NOMBRES[n - 1])) + QLatin1Char(' ') + linea;
    LayoutJuegoGral* marco = layoutGral();
    if (marco && marco->chatMesa())
        marco->chatMesa()->addGameActionToChat(platform::TextField::escapeMarkup(linea));
}

void LayoutParticularTruco::avisoPicoAPico(Jugador* primero, Jugador* segundo)
{
    // The sweep comes before the player check, so the table is cleared even when one of the two is
    // null.
    if (TrucoBaza* baza = trucoBaza())
        baza->barrerCartasMesa();
    LayoutJuegoGral* marco = layoutGral();
    if (!marco || !primero || !segundo)
        return;
    // Usuario is asked about a player only once it is configured; otherwise the user counts as a
    // spectator of the duel.
    const bool soyPrimero = Usuario::configurado() && Usuario::soyYo(primero);
    const bool soySegundo = Usuario::configurado() && Usuario::soyYo(segundo);
    if (soyPrimero || soySegundo) {
        // A user in the duel sees only the rival's first name: the second player's if the user is
        // first, and the reverse.
        marco->nuevoMensajeJuego(Idioma::getEtiqueta(QStringLiteral("picoContra")) + QLatin1Char(' ') +
                                 primeraPalabra(soyPrimero ? segundo : primero));
        return;
    }
    marco->nuevoMensajeJuego(Idioma::getEtiqueta(QStringLiteral("Entre")) + QLatin1Char(' ') +
                                 primeraPalabra(primero) + QLatin1Char(' ') +
                                 Idioma::getEtiqueta(QStringLiteral("y")) + QLatin1Char(' ') +
                                 primeraPalabra(segundo),
                             Idioma::getEtiqueta(QStringLiteral("picoPico")) + QLatin1Char('!'));
}

void LayoutParticularTruco::avisoFlorNoCantada(Jugador* jugador)
{
    LayoutJuegoGral* marco = layoutGral();
    if (marco && jugador)
        marco->nuevoMensajeJuego(jugador->nickname() + QLatin1Char(' ') +
                                 Idioma::getEtiqueta(QStringLiteral("florNoCantada")));
}

// ---- the dogs window ----

void LayoutParticularTruco::avisoOpcionesPerrosEchados(const QString& opcion)
{
    // An earlier window is closed first, so at most one is ever tracked by ventanaPerros_.
    cerrarVentanaPerros();
    auto* ventana = new VentanaPerrosEchados(this);
    ventana->setName(QStringLiteral("ventanaPerros"));
    // Centred across a width of 750: a window 300 wide would start at x = 225.
    ventana->setPos((750 - VentanaPerrosEchados::ANCHO) / 2, 120);
    ventana->bringToFront();
    ventana->cargarDatos(opcion);
    ventanaPerros_ = ventana;
    // Where the area puts it, in the frame's layer of windows that wait: over the seats.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->agregarVentana(ventana, this, ventana->pos());
    // Registered under this area as owner; cerrarVentanaPerros removes it with the same event name
    // and owner, so the two must match.
    ventana->addEventListener(QString::fromLatin1(TrucoRespuestaEvent::RESPUESTA_PERROS), this,
                              [this](const platform::Event& e) {
                                  const auto* r = dynamic_cast<const TrucoRespuestaEvent*>(&e);
                                  if (!r)
                                      return;
                                  // The answer is passed on before the window closes, and the
                                  // window closes even when there is no delegate to receive it.
                                  if (trucoDelegate_)
                                      trucoDelegate_->mesaTruco_respuestaPerrosEchados(r->respuesta);
                                  cerrarVentanaPerros();
                              });
}

void LayoutParticularTruco::cerrarVentanaPerros()
{
    // The member is cleared before anything else, so a second call, such as one set off by the
    // delegate's handling of the answer, finds nothing to close.
    QPointer<VentanaPerrosEchados> ventana = ventanaPerros_;
    ventanaPerros_ = nullptr;
    if (!ventana)
        return;
    // Once the listener is gone, another answer from the hidden window cannot reach the delegate.
    ventana->removeEventListener(QString::fromLatin1(TrucoRespuestaEvent::RESPUESTA_PERROS), this);
    ventana->setVisible(false);
    // It may be announcing its answer right now: it goes once that is over.
    platform::Services::scheduler().callLater(0, [ventana] { delete ventana.data(); });
}
