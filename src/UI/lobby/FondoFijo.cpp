/*
 * Builds the shell that holds the lobby page, the table frame, the top bar and the windows, and
 * moves between the lobby view and the table view. A frame number drives that move: irAFrame jumps
 * to it in the app or plays towards it elsewhere, and aplicarFrame turns it into the page's
 * opacity and position. pantallaLobby_ holds the chosen view and is set before the frame moves,
 * because aplicarFrame reads it. A table session opens with jugar and closes with dejoDeJugar,
 * which removes the listeners jugar added.
 */
#include "UI/lobby/FondoFijo.h"

#include "UI/Capas.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/AvisoProblemasConexion.h"
#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/CrearMesa.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelElegirCartaJuego.h"
#include "UI/lobby/Saldo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/ventanas/Ventana.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/lobby/LobbyDelegate.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/formatAmount.h"
#include "platform/DeviceFacts.h"
#include "platform/HostPage.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TopWindows.h"
#include "platform/ViewEvents.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using platform::TextField;
using platform::View;
using Capa = Capas::Shell;
namespace E = platform::ViewEvents;

namespace {
constexpr double ALTO_BARRA = 44;
// Lambdas cannot be compared, so these keys let dejoDeJugar remove exactly the listeners that
// jugar added. Both switch buttons use the first key.
const QByteArray CLAVE_SWITCH = QByteArrayLiteral("FondoFijo.switch");
const QByteArray CLAVE_ABANDONAR = QByteArrayLiteral("FondoFijo.abandonar");

// The table felt behind everything, one state per table colour.
void construirFondoJuego(View* v)
{
    const QRectF caja(0, 0, 750, 610);
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        ArteUI::estado(v, color, caja, QStringLiteral("FondoFijo.fondoJuego.") + color,
                       [caja, tonos](QPainter& p) {
                           // The glow is centred at (375, 345) with radius 562.5. The farthest
                           // corners are about 510 away, so even they stay a little short of the
                           // full dark tone.
                           QRadialGradient g(caja.center() + QPointF(0, 40), caja.width() * 0.75);
                           g.setColorAt(0, tonos.arriba);
                           g.setColorAt(1, tonos.abajo.darker(135));
                           p.fillRect(caja, g);
                           // A faint weave, so the felt does not read as flat paint.
                           p.setPen(QPen(QColor(255, 255, 255, 9), 1));
                           for (double y = 0; y < caja.height(); y += 4)
                               p.drawLine(QPointF(0, y), QPointF(caja.width(), y));
                       });
    }
}

void pintarBarra(View* v)
{
    const QRectF caja(0, 0, 750, ALTO_BARRA);
    ArteUI::pintar(v, caja, QStringLiteral("FondoFijo.barra"), [caja](QPainter& p) {
        QLinearGradient g(caja.topLeft(), caja.bottomLeft());
        g.setColorAt(0, QColor(0x2E, 0x38, 0x47));
        g.setColorAt(1, QColor(0x14, 0x1A, 0x22));
        p.fillRect(caja, g);
        // Drawn after the gradient so that it stays on top: a strip from y 42 to 44 along the
        // lower edge.
        p.fillRect(QRectF(0, caja.bottom() - 2, caja.width(), 2), QColor(0xF2, 0xA2, 0x26, 160));
    });
}

BotonPresionable* botonBarra(View* padre, const QString& nombre, double x, double ancho)
{
    auto* b = new BotonPresionable(nombre, {ancho, 30}, true, false, padre);
    // A button 30 high at y 7 leaves 7 below it, which centres it in the bar of 44.
    b->setPos(x, 7);
    return b;
}

// Dimmed and without input, or back at full strength.
void atenuar(BotonComun* b, bool atenuado)
{
    b->setEnabled(!atenuado);
    b->setAlpha(atenuado ? 0.5 : 1.0);
}
} // namespace

FondoFijo::FondoFijo(View* parent) : View(QStringLiteral("lobby"), parent)
{
    construir();
}

FondoFijo::~FondoFijo() = default;

void FondoFijo::construir()
{
    // The shell rests at FRAME_LOBBY or FRAME_MESA; it starts at the lobby view.
    colorMesaElegida_ = QString::fromLatin1(Usuario::MESA_POR_DEFECTO);
    fondoJuego_ = new View(QStringLiteral("fondoJuego"));
    add(Capas::poner(fondoJuego_, Capa::Fondo));
    construirFondoJuego(fondoJuego_);
    // The felt's colour states have to be built before one of them can be selected.
    fondoJuego_->gotoState(colorMesaElegida_);
    if (!Opciones::isApp()) {
        platform::HostPage& pagina = platform::Services::hostPage();
        // The callback is registered before the query goes out, so that even an answer given
        // during the call finds it.
        pagina.addCallback(
            QStringLiteral("cbRanking"), [this](const QString& t) { cbRanking(t); }, this);
        pagina.call(QStringLiteral("rankingQuery"));
    }
    lobby_ = new Lobby();
    add(Capas::poner(lobby_, Capa::Lobby));
    lobby_->contenedorMesas()->addEventListener(
        QString::fromLatin1(ContenedorMesas::EVENT_MOSTRAR_CREAR_MESA), this,
        [this](const platform::Event&) { mostrarCrearMesa(); });
    // The balance display's place: the balance in the top bar.
    auto* barra = new View(QStringLiteral("barraSuperior"), this);
    pintarBarra(barra);
    saldo_ = new Saldo(this);
    // The balance fits the bar's corner, left of the show-table button.
    saldo_->setScaleXY(0.64);
    saldo_->setPos(6, 6);
    saldo_->addEventListener(QString::fromLatin1(Saldo::EVENT_OBTENER_CREDITOS), this,
                             [this](const platform::Event&) { obtenerCreditos(); });
    // The create-table panel, hidden until the table list asks for it.
    panelCrearMesa_ = new CrearMesa();
    add(Capas::poner(panelCrearMesa_, Capa::Paneles));
    aviso_ = new AvisoProblemasConexion();
    add(Capas::poner(aviso_, Capa::Avisos));
    mascaraAnim_ = new View(QStringLiteral("mascaraAnim"), this);
    // The gifts fly between every seat: the mask, placed with the module, covers the whole stage.
    const QRectF escenario(-POS_ANIMACIONES, QSizeF(750, 610));
    mascaraAnim_->setPainter(escenario, [escenario](QPainter& p) { p.fillRect(escenario, Qt::white); });
    // The painted rectangle starts at minus this offset in the mask's own coordinates, so moving
    // the mask by the offset puts its corner at (0, 0) of the shell.
    mascaraAnim_->setPos(POS_ANIMACIONES);
    mascaraAnim_->setVisible(false);
    if (!Opciones::isApp())
        startLoadAnimaciones();
    construirBarra();
    panelOpciones_ = new PanelElegirCartaJuego();
    add(Capas::poner(panelOpciones_, Capa::Paneles));
    panelOpciones_->setPos((750 - PanelElegirCartaJuego::ANCHO) / 2, (610 - PanelElegirCartaJuego::ALTO) / 2);
    panelOpciones_->setVisible(false);
    // The felt changes at once, with or without a user; the choice is handed on to the user's data
    // only when a user is configured.
    panelOpciones_->alElegirColor = [this](const QString& color) {
        cambiarColorMesa(color);
        if (Usuario::configurado())
            Usuario::setMeta(QString::fromLatin1(Usuario::META_MESA), color);
    };
    panelOpciones_->alCerrar = [this] { cierraPanel(); };
    panelOpciones_->alSalir = [this] {
        if (delegate())
            delegate()->lobby_Logout();
    };
    Idioma::registrar(this, &FondoFijo::etiquetar);
    // The table frame: above the felt, below every other part.
    mesaLayout_ = new LayoutJuegoGral();
    add(Capas::poner(mesaLayout_, Capa::Mesa));
}

// The show-table and show-lobby buttons share one place, as do the maximize and send buttons. Only
// one of each pair may be visible at a time, so code that shows one must hide the other.
void FondoFijo::construirBarra()
{
    botonMostrarMesa_ =
        add(new BotonComun(QStringLiteral("botonMostrarMesa"), {110, 30}, EstiloBoton::Secundario));
    botonMostrarMesa_->setPos(134, 7);
    botonMostrarLobby_ =
        add(new BotonComun(QStringLiteral("botonMostrarLobby"), {110, 30}, EstiloBoton::Secundario));
    botonMostrarLobby_->setPos(134, 7);
    botonAbandonarMesa_ =
        add(new BotonComun(QStringLiteral("botonAbandonarMesa"), {110, 30}, EstiloBoton::Alerta));
    botonAbandonarMesa_->setPos(250, 7);
    // Until jugar runs there is no table to leave or to show, so both buttons start dimmed and
    // without input.
    atenuar(botonAbandonarMesa_, true);
    atenuar(botonMostrarMesa_, true);
    botonMostrarLobby_->setVisible(false);

    TextoUI::Formato f;
    f.tamanio = 11;
    f.color = PaletaUI::textoTenue();
    f.alineacion = Qt::AlignRight;
    txtClickHere_ = TextoUI::crear(QStringLiteral("txtClickHere"), this, QRectF(364, 7, 56, 30), f);
    botonIdioma_ = new View(QStringLiteral("botonIdioma"), this);
    botonIdioma_->setPos(424, 7);
    ArteUI::pintar(
        botonIdioma_, QRectF(0, 0, 30, 30), QStringLiteral("FondoFijo.botonIdioma"),
        [](QPainter& p) { DibujoUI::caraConmutable(p, QRectF(0, 0, 30, 30), VisualBoton::Normal, false); });
    TextoUI::Formato fc;
    fc.tamanio = 11;
    fc.negrita = true;
    fc.alineacion = Qt::AlignHCenter;
    codigoIdioma_ = TextoUI::crear(QStringLiteral("codigo"), botonIdioma_, QRectF(0, 0, 30, 30), fc);
    capaIdioma_ = new View(QStringLiteral("capa0"), botonIdioma_);
    // The code text and the layer lie over the button's face; with mouse input off for children, a
    // press there counts for the button itself.
    botonIdioma_->setMouseChildren(false);

    botonMaximizar_ = botonBarra(this, QStringLiteral("botonMaximizar"), 460, 130);
    botonEnviar_ = botonBarra(this, QStringLiteral("botonEnviar"), 460, 130);
    botonOpciones_ = botonBarra(this, QStringLiteral("botonOpciones"), 596, 80);
    botonSalir_ = botonBarra(this, QStringLiteral("botonSalir"), 682, 60);
    botonMaximizar_->setVisible(!Opciones::isApp());
    botonEnviar_->setVisible(Opciones::isApp());
    botonMaximizar_->addEventListener(E::MOUSE_DOWN, this,
                                      [this](const platform::Event&) { toggleMaximizar(); });
    botonEnviar_->addEventListener(E::MOUSE_DOWN, this,
                                   [this](const platform::Event&) { enviarComentario(); });
    botonOpciones_->addEventListener(E::MOUSE_DOWN, this,
                                     [this](const platform::Event&) { toggleOpciones(); });
    botonSalir_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { salir(); });
}

Ventana* FondoFijo::cartel() const
{
    return cartel_;
}

void FondoFijo::agregarArriba(View* v)
{
    // Above whatever covers the stage now (the login view too), not only above the shell; a
    // shell on no stage keeps it as its own, over all of its parts.
    platform::addOnTop(v, this);
    // Capa::Ventanas orders the shell's own children, so it is given only when addOnTop left the
    // view here and not in some other parent.
    if (v->parentView() == this)
        Capas::poner(v, Capa::Ventanas);
}

ContenedorMesas* FondoFijo::contenedorMesas() const
{
    return lobby_->contenedorMesas();
}

VistaMesa* FondoFijo::mesaLayout()
{
    return mesaLayout_;
}

// The type is set before the window goes on top. The pointer returned is a plain one and the
// window can close while a caller still holds it, which is why abandonarMesa wraps it in a
// QPointer.
Ventana* FondoFijo::ventanaDeTipo(int tipo)
{
    auto* v = new Ventana();
    v->setearTipoVentana(tipo);
    agregarArriba(v);
    return v;
}

// ---- the table feed and the create-table form ----

void FondoFijo::initListaMesas()
{
    lobby_->contenedorMesas()->init();
}

void FondoFijo::agregarMesa(Mesa* mesa)
{
    lobby_->contenedorMesas()->agregarMesa(mesa);
}

void FondoFijo::mesaCerrada(Mesa* mesa)
{
    lobby_->contenedorMesas()->mesaCerrada(mesa);
}

void FondoFijo::cargarValoresCrearMesa()
{
    // The points label depends on the rules, so it is set before the values are loaded. With no
    // rules registered the form keeps the label it has.
    if (MesaRules::registradas())
        panelCrearMesa_->crearMesaGral()->setPuntosTag(MesaRules::instance().etiquetaPuntos());
    panelCrearMesa_->cargarValores();
}

void FondoFijo::mostrarCrearMesa()
{
    panelCrearMesa_->mostrar();
    // The options panel is in the same layer, so the form has to be raised to come out above it.
    panelCrearMesa_->bringToFront();
}

// ---- the lobby scene's links ----

void FondoFijo::setDelegate(LobbyDelegate* delegate)
{
    delegate_.set(delegate);
}

void FondoFijo::setDelegateListaJugadores(LobbyDelegate* delegate)
{
    // The player list keeps a delegate link of its own; setDelegate does not reach it, and this
    // call does not change the shell's.
    lobby_->listaJugadores()->setDelegate(delegate);
}

void FondoFijo::registrarDatosUsuario()
{
    lobby_->panelJugarAhora()->registrarDatosUsuario();
}

void FondoFijo::updateSalas()
{
    lobby_->listaJugadores()->updateSalas();
}

void FondoFijo::registrarUsuarioOpciones()
{
    panelOpciones_->registrarUsuario();
}

void FondoFijo::setupLayout()
{
    mesaLayout_->setupLayout();
}

void FondoFijo::addToMainChat(const QString& linea)
{
    lobby_->chatLobby()->addToMainChat(linea);
}

int FondoFijo::etiquetasConsultadas() const
{
    return Idioma::getTagInfo();
}

void FondoFijo::registerSaldo()
{
    saldo_->registerSaldo();
}

// ---- the two views ----

void FondoFijo::jugar(Mesa* mesa)
{
    // Takes the lobby parts into their playing state, then enables the bar buttons, and only then
    // moves the view and gives the table to its layout. dejoDeJugar is the counterpart and has to
    // follow any change made to the listeners or buttons here.
    lobby_->panelJugarAhora()->jugar();
    lobby_->contenedorMesas()->jugar();
    panelCrearMesa_->esconder();
    const auto alSwitch = [this](const platform::Event&) { clickSwitch(); };
    botonAbandonarMesa_->addEventListener(
        E::CLICK, this, [this](const platform::Event&) { abandonarMesa(); }, platform::Hold::Weak,
        CLAVE_ABANDONAR);
    botonMostrarLobby_->addEventListener(E::CLICK, this, alSwitch, platform::Hold::Weak, CLAVE_SWITCH);
    botonMostrarMesa_->addEventListener(E::CLICK, this, alSwitch, platform::Hold::Weak, CLAVE_SWITCH);
    atenuar(botonAbandonarMesa_, false);
    atenuar(botonMostrarLobby_, false);
    botonMostrarLobby_->setVisible(true);
    botonMostrarMesa_->setVisible(false);
    pantallaLobby_ = false;
    // After irAVistaMesa the shell is already at the table frame. Outside the app, a further run
    // from there would play on to the lobby, so the move starts only from the lobby's rest.
    if (frame_ == FRAME_LOBBY)
        irAFrame(FRAME_MESA);
    mesaLayout_->setUp(mesa);
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QLatin1String(SONIDO_PUERTA));
}

void FondoFijo::dejoDeJugar()
{
    // Undoes jugar: the listeners go by their keys, and the bar returns to a dimmed show-table
    // button with the show-lobby button hidden.
    lobby_->panelJugarAhora()->dejoDeJugar();
    lobby_->contenedorMesas()->dejoDeJugar();
    botonAbandonarMesa_->removeEventListener(E::CLICK, this, CLAVE_ABANDONAR);
    atenuar(botonAbandonarMesa_, true);
    botonMostrarMesa_->removeEventListener(E::CLICK, this, CLAVE_SWITCH);
    botonMostrarLobby_->removeEventListener(E::CLICK, this, CLAVE_SWITCH);
    atenuar(botonMostrarMesa_, true);
    botonMostrarMesa_->setVisible(true);
    botonMostrarLobby_->setVisible(false);
    pantallaLobby_ = true;
    mesaLayout_->tearDown();
    // A player who had already switched to the lobby is at its rest frame, and another run would
    // carry the view back to the table.
    if (frame_ == FRAME_MESA)
        irAFrame(FRAME_LOBBY);
}

void FondoFijo::irAVistaMesa()
{
    // A login back into a running match: straight to the table view, on both builds.
    platform::Services::scheduler().cancel(tick_);
    // The cancelled run may have left rests uncounted. If they stayed, the next run would pass
    // through the rest where it should stop.
    reposos_ = 0;
    frame_ = FRAME_MESA;
    aplicarFrame();
}

// Accepts one click, then drops the following ones until FRAMES_DEBOUNCE frames have passed. The
// lock covers only these clicks: abandonarMesa calls cambiarVista directly.
void FondoFijo::clickSwitch()
{
    if (debounce_)
        return;
    debounce_ = true;
    cambiarVista();
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(desbloqueo_);
    framesBloqueo_ = 0;
    desbloqueo_ = reloj.onFrame(
        [this] {
            // Counted before the comparison: with a limit of 3, frames 1 and 2 return here and
            // frame 3 unlocks.
            if (++framesBloqueo_ < FRAMES_DEBOUNCE)
                return;
            platform::Services::scheduler().cancel(desbloqueo_);
            debounce_ = false;
        },
        this);
}

void FondoFijo::cambiarVista()
{
    // The table scene sets the gift switch: back at the table as the player left it on the
    // table's gift panel, off while the lobby is in front.
    const EnlacePaneles& enlace = mesaLayout_->enlace();
    // Each branch flips the chosen view and leaves just the button for the other view visible. The
    // gift switch is a callback that may be unset, so it is tested before each call.
    if (pantallaLobby_) {
        if (enlace.activarAnimaciones)
            enlace.activarAnimaciones(mesaLayout_->panelAnimaciones()->animEnabled());
        pantallaLobby_ = false;
        atenuar(botonMostrarLobby_, false);
        botonMostrarLobby_->setVisible(true);
        botonMostrarMesa_->setVisible(false);
    } else {
        if (enlace.activarAnimaciones)
            enlace.activarAnimaciones(false);
        pantallaLobby_ = true;
        atenuar(botonMostrarMesa_, false);
        botonMostrarMesa_->setVisible(true);
        botonMostrarLobby_->setVisible(false);
    }
    if (platform::Stage* stage = platform::Stage::of(this)) {
        // A text field of the view being left could still hold the focus; clearing it and
        // dismissing the soft keyboard stops typing from going there. A shell on no stage has
        // neither to clear.
        stage->setFocusedView(nullptr);
        stage->dispatchEvent(platform::Event(E::SOFT_KEYBOARD_DEACTIVATE));
    }
    // The target comes from the current frame, not from pantallaLobby_, which has just changed.
    irAFrame(frame_ == FRAME_LOBBY ? FRAME_MESA : FRAME_LOBBY);
}

// In the app the frame jumps straight to destino. Elsewhere destino is not used: the run goes
// forward to the next rest, so callers must start from the opposite one.
void FondoFijo::irAFrame(int destino)
{
    if (Opciones::isApp()) {
        frame_ = destino;
        aplicarFrame();
        return;
    }
    reproducirHastaReposo();
}

void FondoFijo::reproducirHastaReposo()
{
    // Counts the rests still to reach, so requests during a run add up. A second request at frame
    // 5 makes it 2: frame 10 lowers it to 1 and play goes on, and the lobby frame brings it to 0
    // and stops. The pending check keeps a single tick running, as two would double the speed.
    ++reposos_;
    platform::Scheduler& reloj = platform::Services::scheduler();
    if (!reloj.isPending(tick_))
        tick_ = reloj.onFrame([this] { pasoDeFrame(); }, this);
}

void FondoFijo::pasoDeFrame()
{
    // Frames only go forward; after the last one the cycle wraps to the lobby frame, which is how
    // the return transition ends.
    frame_ = frame_ >= FRAME_ULTIMO ? FRAME_LOBBY : frame_ + 1;
    aplicarFrame();
    // The count drops only at a rest frame, because the && skips the decrement on frames in
    // between.
    if ((frame_ == FRAME_LOBBY || frame_ == FRAME_MESA) && --reposos_ <= 0) {
        reposos_ = 0;
        platform::Services::scheduler().cancel(tick_);
    }
}

void FondoFijo::aplicarFrame()
{
    // How far the table view is in front: 0 at frame 1, 1 at frame 10, back to 0 as the return
    // transition ends. The lobby page slides up and fades over the table frame.
    const double mesa = frame_ <= FRAME_MESA
                            ? double(frame_ - FRAME_LOBBY) / (FRAME_MESA - FRAME_LOBBY)
                            : 1.0 - double(frame_ - FRAME_MESA) / (FRAME_ULTIMO + 1 - FRAME_MESA);
    // Eases both ends of the move. At frame 4 mesa is 3/9, so suave is about 0.26: the page has
    // opacity 0.74 and sits some 10 units up. Inputs 0 and 1 give exactly 0 and 1, so the
    // comparisons below need no tolerance.
    const double suave = mesa * mesa * (3 - 2 * mesa);
    lobby_->setVisible(suave < 1.0);
    lobby_->setAlpha(1.0 - suave);
    lobby_->setY(-40 * suave);
    // At rest in the lobby view the user chose while seated, the table frame is not shown: the
    // page does not cover the whole stage, and the table's chat and boxes showed through its
    // bottom edge.
    if (mesaLayout_ && mesaLayout_->mesa())
        mesaLayout_->setVisible(!(pantallaLobby_ && suave == 0.0));
}

// ---- leaving and exit ----

void FondoFijo::abandonarMesa()
{
    // Three outcomes: a seated player under rules that penalize leaving gets a confirmation
    // window; otherwise a click from the lobby view only brings the table forward, and a click at
    // the table asks to leave at once.
    Mesa* mesa = mesaLayout_->mesa();
    // posJugador gives -1 for a user without a seat. The tests run left to right, so neither a
    // null table nor a missing user is used.
    const bool sentado = mesa && Usuario::configurado() && mesa->posJugador(Usuario::jugador()) != -1;
    const bool penaliza = MesaRules::registradas() && MesaRules::instance().penalizarAbandono();
    if (penaliza && sentado) {
        Ventana* v = ventanaDeTipo(mesaLayout_->IsPlaying() ? Ventana::ABANDONAR_MESA
                                                            : Ventana::ABANDONAR_MESA_SIN_PENALIZACION);
        // The three handlers can run after the window is gone; the QPointer then reads null and
        // the close is skipped.
        QPointer<Ventana> ventana(v);
        const auto cerrar = [ventana](const platform::Event&) {
            if (ventana)
                ventana->cerrarVentana();
        };
        v->botonCancelar()->addEventListener(E::CLICK, this, cerrar);
        v->botonSalir()->addEventListener(E::CLICK, this, cerrar);
        // The delegate is read when the player accepts, not when the window opens, so a change in
        // between counts.
        v->botonAceptar()->addEventListener(E::CLICK, this, [this, ventana](const platform::Event&) {
            if (LobbyDelegate* d = delegate())
                d->lobby_pedirSalirDeMesa();
            if (ventana)
                ventana->cerrarVentana();
        });
        // The question concerns the table, so the table view is brought up behind the window.
        if (pantallaLobby_)
            cambiarVista();
    } else if (pantallaLobby_) {
        cambiarVista();
    } else if (LobbyDelegate* d = delegate()) {
        d->lobby_pedirSalirDeMesa();
    }
}

void FondoFijo::salir()
{
    // Outside the app, a press in full screen goes to toggleMaximizar and ends there; logging out
    // takes a press made when not in full screen.
    if (!Opciones::isApp() && platform::Services::device().fullScreen()) {
        toggleMaximizar();
        return;
    }
    // The logout call may destroy this shell. The guarded pointer shows whether it still exists
    // before mesaLayout_ is touched.
    QPointer<FondoFijo> yo(this);
    if (LobbyDelegate* d = delegate())
        d->lobby_Logout();
    if (yo)
        mesaLayout_->tearDown();
}
