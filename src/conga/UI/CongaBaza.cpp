/*
 * Runs the user's hand: it turns mouse gestures into requests sent through the scene, and moves
 * the card sprites when the scene passes on a notice. A press takes a card out of listaCartasMano
 * and holds it in _cartaDRAG; the release picks a target, and the card then goes back into the
 * list. Sending a discard does not remove the card: tiraCartaUsuario does that when the notice
 * comes. Delayed calls belong to diferidos_, so limpiar can drop them together before the next
 * hand.
 */
#include "conga/UI/CongaBaza.h"

#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/ventanas/Ventana.h"
#include "config/Opciones.h"
#include "conga/CongaNetMsg.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/UI/MesaAuxiliarRummy.h"
#include "core/scenes/MesaScene.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/ViewEvents.h"

using platform::ViewEvents::CLICK;
using platform::ViewEvents::DOUBLE_CLICK;
using platform::ViewEvents::MOUSE_DOWN;
using platform::ViewEvents::MOUSE_UP;

namespace {

// Each key names one listener, so a removal by event and key leaves the other listeners of the
// same view in place.
const QByteArray CLAVE_ARRASTRE = QByteArrayLiteral("congaArrastre");
const QByteArray CLAVE_DOBLE = QByteArrayLiteral("congaDoble");
const QByteArray CLAVE_SOLTAR = QByteArrayLiteral("congaSoltar");
const QByteArray CLAVE_POZO = QByteArrayLiteral("congaPozo");
const QByteArray CLAVE_BAJAR = QByteArrayLiteral("congaBajar");
const QByteArray CLAVE_TITULO = QByteArrayLiteral("congaTitulo");

Carta modelo(const CartaJuego* c)
{
    return Carta(c->valor(), c->palo(), c->mazo());
}

// The seats' meld rows: x, y and orientation, by seat number.

} // namespace

CongaBaza::CongaBaza(platform::View* parent) : BazaPropiaParticularJuego(parent)
{
    // Owner of the hand's delayed calls. With an owner apart from the hand itself, limpiar can
    // cancel them all through cancelOwner.
    diferidos_ = new QObject(this);
    for (platform::View* v :
         {static_cast<platform::View*>(fondoJuegosAjenos()), static_cast<platform::View*>(cartaMuerto(1)),
          static_cast<platform::View*>(cartaMuerto(2)), static_cast<platform::View*>(cartaMazo()), flecha(),
          static_cast<platform::View*>(cartaPozo()), fondoPozo(),
          static_cast<platform::View*>(etiquetaBajadaMinima())})
        if (v)
            v->setVisible(false);
    // Invisible but clickable: a click lays a private meld.
    fondoJuegosPropios()->setVisible(true);
    fondoJuegosPropios()->setAlpha(0);

    // The stock view is a child of the hand, so a point inside it becomes a hand point by adding
    // mazoConga_->pos(). The draw and discard flights below rely on this.
    mazoConga_ = new MazoConga(this);
    mazoConga_->setPos(fondoPozo()->x() - 105, fondoPozo()->y() - SOBRE_POZO_MAZO);
    mazoConga_->showTooltip = false;
    // Seat 2's row stands below that seat's view, which covers y -320 in this frame (conga2).
    _matrizPosicionesJuegos = {
        {{0, 0, u'h'}, {260, -120, u'h'}, {260, -262, u'h'}, {470, -250, u'v'}, {100, -250, u'v'}}};
    // The base's constructor already bound the sort buttons.
    mesaAuxiliar_ = new MesaAuxiliarRummy(this);
    mesaAuxiliar_->setMouseEnabled(false);
    mesaAuxiliar_->setMouseChildren(false);
    mesaAuxiliar_->setPos(SITIO_MESA_AUXILIAR);
    Idioma::registrar(
        this,
        [this] { mesaAuxiliar_->titulo()->setText(Idioma::getEtiqueta(QStringLiteral("mesaAuxiliar"))); },
        CLAVE_TITULO);
}

// The release listener sits on the stage, not on the hand, so it is taken off here explicitly.
CongaBaza::~CongaBaza()
{
    quitarEscuchaSoltar();
}

// Null while the hand's parent is not a conga area, so callers test the result before using it.
CongaLayout* CongaBaza::owner() const
{
    return dynamic_cast<CongaLayout*>(parentView());
}

CongaScene* CongaBaza::congaGameDelegate() const
{
    CongaLayout* a = owner();
    return a ? a->congaGameDelegate() : nullptr;
}

// Gives 0 for a null player, a missing area or a seat outside 1 to CANT_PUESTOS - 1. Callers can
// therefore read 0 as "no seat" without further checks.
int CongaBaza::indiceDe(Jugador* jugador) const
{
    CongaLayout* a = owner();
    if (!a || !jugador)
        return 0;
    const int p = a->puestoDe(jugador);
    return p >= 1 && p < CANT_PUESTOS ? p : 0;
}

// ---- base overrides ----

void CongaBaza::componenteCreado()
{
    BazaPropiaParticularJuego::componenteCreado();
    // The own-meld area reacts only as the conga hand binds it.
    fondoJuegosPropios()->removeEventListener(MOUSE_DOWN, this);
}

void CongaBaza::setupOrderBtns()
{
    botonOrdenarColor()->setVisible(true);
    botonOrdenarNumero()->setVisible(true);
}

// The pass button is named from etiquetaPasar_ and not from a fixed key, so relabelling keeps the
// text of the current phase.
void CongaBaza::etiquetar()
{
    BazaPropiaParticularJuego::etiquetar();
    mesaAuxiliar_->titulo()->setText(Idioma::getEtiqueta(QStringLiteral("mesaAuxiliar")));
    if (botonPasarConga_)
        botonPasarConga_->etiquetar(Idioma::getEtiqueta(etiquetaPasar_));
}

// Adds the dealt cards to those already held and enables the hand at once. With A in the hand, a
// deal of A, B, B adds a single B: A is already held, and the second B is already in the list of
// new cards.
void CongaBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    TURNO_COLOCAR = false;
    mazoConga_->restaurarVisibilidad();
    if (LayoutJuegoGral* marco = layoutGral()) {
        if (marco->texto())
            marco->texto()->setY(Y_TEXTO);
        if (marco->detalles())
            marco->detalles()->setY(Y_DETALLES);
    }
    mesaAuxiliar_->setVisible(true);
    // A card the hand already holds is not dealt twice.
    QList<Carta> nuevas;
    for (const Carta& c : cartas) {
        if (getCarta(c) || nuevas.contains(c))
            continue;
        nuevas << c;
    }
    // The size before the deal marks where the new sprites begin: with 2 cards held and 7 added,
    // the loop below prepares positions 2 to 8 and leaves 0 and 1 alone.
    const qsizetype antes = listaCartasMano.size();
    // The base starts the match, makes the hidden sprites, lays them out and reveals them.
    BazaPropiaParticularJuego::repartirCartasJugador(nuevas);
    for (qsizetype i = antes; i < listaCartasMano.size(); ++i)
        if (CartaJuego* c = listaCartasMano[i]) {
            c->sacarSombraCarta();
            escucharArrastre(c);
        }
    if (CongaLayout* a = owner())
        a->ocultarPiezasRummy();
    // An enabling still waiting is dropped, because the hand is enabled directly on the next line.
    cancelarHabilitar();
    habilitarCartasDelay();
}

void CongaBaza::cancelarHabilitar()
{
    platform::Services::scheduler().cancel(habilitar_);
    habilitar_ = 0;
}

// The list is not used: the whole hand is enabled. Each call cancels the one still waiting, so
// several calls in a row end in a single enabling, HABILITAR_DEMORA_MS after the last.
void CongaBaza::habilitarCartas(const QList<Carta>&)
{
    cancelarHabilitar();
    habilitar_ = platform::Services::scheduler().callLater(
        HABILITAR_DEMORA_MS,
        [this] {
            habilitar_ = 0;
            habilitarCartasDelay();
        },
        diferidos_);
}

// Does the enabling itself, without waiting: it opens dragging, binds the cards, fades their tint,
// clears their selection, and binds the discard click and the meld area.
void CongaBaza::habilitarCartasDelay()
{
    canDrag_ = true;
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        escucharArrastre(c);
        c->setMouseChildren(false);
        platform::Tween::to(c, FUNDIDO_MS, {.tintStrength = 0.0});
        c->setSeleccionada(false);
    }
    // A card held at this moment keeps its release, so it does not stick to the pointer.
    if (!_cartaDRAG)
        quitarEscuchaSoltar();

    // The discard target: the pile's top card, or the empty spot.
    CartaJuego* tope = mazoConga_->cartaTope();
    platform::View* objetivo = tope ? static_cast<platform::View*>(tope) : mazoConga_->pozo();
    // Remembered because the pile's top card may be another one by the time deshabilitarTirarCarta
    // has to unbind this click.
    objetivoPozo_ = objetivo;
    objetivo->addEventListener(
        CLICK, this, [this](const platform::Event&) { clickCartaPozoDescartar(); }, platform::Hold::Weak,
        CLAVE_POZO);

    fondoJuegosPropios()->setVisible(true);
    fondoJuegosPropios()->setAlpha(0);
    fondoJuegosPropios()->addEventListener(
        MOUSE_DOWN, this, [this](const platform::Event&) { bajarJuego(); }, platform::Hold::Weak,
        CLAVE_BAJAR);
}

// The press starts a drag and the double click sends a discard. Both closures hold the card
// through a QPointer, which reads null once the card is deleted.
void CongaBaza::escucharArrastre(CartaJuego* c)
{
    QPointer<CartaJuego> carta = c;
    c->addEventListener(
        MOUSE_DOWN, this,
        [this, carta](const platform::Event&) {
            if (carta)
                mouseDown(carta);
        },
        platform::Hold::Weak, CLAVE_ARRASTRE);
    c->addEventListener(
        DOUBLE_CLICK, this,
        [this, carta](const platform::Event&) {
            if (carta)
                dobleClickCarta(carta);
        },
        platform::Hold::Weak, CLAVE_DOBLE);
    c->setDoubleClickEnabled(true);
}

void CongaBaza::dejarDeEscucharArrastre(CartaJuego* c)
{
    c->removeEventListener(MOUSE_DOWN, this, CLAVE_ARRASTRE);
    c->removeEventListener(DOUBLE_CLICK, this, CLAVE_DOBLE);
}

// Unbinds the press alone; the double click stays bound. A card being dragged is outside the list,
// so this does not touch it.
void CongaBaza::deshabilitarArrastrarCarta()
{
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c)
            c->removeEventListener(MOUSE_DOWN, this, CLAVE_ARRASTRE);
}

// Uses the stage stored when the listener was added, since the hand may have left that stage in
// the meantime. Calling it with nothing bound does nothing.
void CongaBaza::quitarEscuchaSoltar()
{
    if (stageEscucha_)
        stageEscucha_->removeEventListener(MOUSE_UP, this, CLAVE_SOLTAR);
    stageEscucha_ = nullptr;
}

// ---- picking ----

int CongaBaza::getCartaIndex(const CartaJuego* carta) const
{
    for (qsizetype i = 0; i < listaCartasMano.size(); ++i)
        if (listaCartasMano[i] && listaCartasMano[i]->equalsCarta(carta))
            return int(i);
    return -1;
}

// The release is listened for on the stage, so the drag also ends when the pointer is no longer
// over the card. Nothing is bound when the pick was refused, and the earlier listener goes first
// so that one release is handled once.
void CongaBaza::mouseDown(CartaJuego* carta)
{
    pickCardForDrag(carta);
    if (!_cartaDRAG)
        return;
    quitarEscuchaSoltar();
    if (platform::Stage* s = platform::Stage::of(this)) {
        stageEscucha_ = s;
        s->addEventListener(
            MOUSE_UP, this,
            [this](const platform::Event& e) {
                const auto* p = e.as<platform::PointerEvent>();
                mouseUp(p ? p->stagePos : QPointF());
            },
            platform::Hold::Weak, CLAVE_SOLTAR);
    }
}

// Moves a card from the hand into _cartaDRAG. It does nothing while dragging is closed or when the
// card is not in the hand; callers check _cartaDRAG to learn whether the pick succeeded.
void CongaBaza::pickCardForDrag(CartaJuego* carta)
{
    if (!canDrag_ || !carta)
        return;
    if (_cartaDRAG)
        releaseCardAt();
    // Looked up after any held card went back, because that insertion can shift the positions.
    const int i = getCartaIndex(carta);
    if (i < 0)
        return;
    // From here until releaseCardAt the card is missing from the list. Picking C from A, B, C, D
    // leaves A, B, D and stores 2 as the place to return to.
    CartaJuego* c = listaCartasMano.takeAt(i);
    _cartaDRAG_ID = i;
    _cartaDRAG = c;
    // The card stays whole on the stage: it can reach the pile and the cut spot, never leave.
    QRectF limites;
    if (platform::Stage* s = platform::Stage::of(this)) {
        // The limits apply to the card's top left corner, so the right and bottom edges move in by
        // the card's size. On a stage 1000 wide starting at 0, a card 80 wide can have its left
        // edge from 0 to 920. The corners are then converted to the hand's coordinates.
        const QRectF escena = s->sceneRect().adjusted(0, 0, -c->width(), -c->height());
        limites = QRectF(mapFromScene(escena.topLeft()), mapFromScene(escena.bottomRight())).normalized();
    }
    c->startDrag(false, limites);
    c->bringToFront();
    desplegarCartasConAnimacion(false, true);
}

// Puts the held card back into the list; -1 stands for the place it was taken from. The index is
// clamped because the hand may have changed during the drag: with 3 cards left, index 5 inserts at
// 3, the end. It neither lays out the cards nor sends anything; callers do that.
void CongaBaza::releaseCardAt(int indice)
{
    if (!_cartaDRAG)
        return;
    if (indice == -1)
        indice = _cartaDRAG_ID;
    CartaJuego* c = _cartaDRAG;
    _cartaDRAG = nullptr;
    c->stopDrag();
    listaCartasMano.insert(std::clamp<qsizetype>(indice, 0, listaCartasMano.size()), c);
}

// The first target that fits wins: both spots at once, a meld, the visible cut spot, the pile, and
// otherwise a new place in the hand.
void CongaBaza::mouseUp(const QPointF& puntoStage)
{
    quitarEscuchaSoltar();
    if (!_cartaDRAG)
        return;
    const bool sobrePozo = _cartaDRAG->hitTestObject(mazoConga_->pozo());
    const bool sobreCortar = _cartaDRAG->hitTestObject(mazoConga_->pozoCortar());
    // A card over both spots is ambiguous, so the player is asked. It stays in _cartaDRAG
    // meanwhile, because the answer's request is made from it.
    if (sobrePozo && sobreCortar) {
        preguntarCortar();
        return;
    }
    // True means the drop has been dealt with, so neither a cut nor a discard may follow.
    if (soltarEnJuego(puntoStage))
        return;
    if (sobreCortar && mazoConga_->pozoCortar()->isVisible()) {
        enviarCortar();
        return;
    }
    if (sobrePozo) {
        enviarTirar();
        return;
    }
    reacomodarCartas();
}

// Settles the held card by its x. The count stops at the first card further right: with cards at
// 0, 40 and 80, a drop at 50 passes two and gives place 2.
void CongaBaza::reacomodarCartas()
{
    if (!_cartaDRAG)
        return;
    const double x = _cartaDRAG->x();
    int destino = 0;
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        if (c->x() > x)
            break;
        ++destino;
    }
    // A card that ends where it started counts as clicked, so its lock is toggled. One dropped
    // just before a locked card is locked too and so joins that group.
    if (destino == _cartaDRAG_ID)
        _cartaDRAG->toggleLock();
    else if (destino < listaCartasMano.size() && listaCartasMano[destino] &&
             listaCartasMano[destino]->isLocked())
        _cartaDRAG->lock();
    releaseCardAt(destino);
    desplegarCartasConAnimacion(false, false);
}

// In hand order, from left to right; a card being dragged is not included.
QList<CartaJuego*> CongaBaza::cartasBloqueadas() const
{
    QList<CartaJuego*> lista;
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c && c->isLocked())
            lista << c;
    return lista;
}

// The window's two standard buttons are given new meanings: cancel cuts and accept discards. An
// earlier question is closed first, so that two are not open at once.
void CongaBaza::preguntarCortar()
{
    if (ventanaCortar_)
        ventanaCortar_->cerrarVentana();
    auto* v = new Ventana(QStringLiteral("ventanaCortar"));
    ventanaCortar_ = v;
    v->botonCancelar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("cortar")));
    v->botonAceptar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("tirar")));
    v->botonCancelar()->setVisible(true);
    v->botonAceptar()->setVisible(true);
    v->botonGrande()->setVisible(false);
    v->botonSalir()->setVisible(false);
    v->mensaje()->setText({});
    v->fondoNegro()->setVisible(false);
    v->descripcion()->setText(Idioma::getEtiqueta(QStringLiteral("deseaTirarCortar")));
    QPointer<Ventana> ventana = v;
    // The window is closed before the request is sent, and the QPointer covers the case where it
    // is already gone.
    v->botonCancelar()->addEventListener(CLICK, this, [this, ventana](const platform::Event&) {
        if (ventana)
            ventana->cerrarVentana();
        enviarCortar();
    });
    v->botonAceptar()->addEventListener(CLICK, this, [this, ventana](const platform::Event&) {
        if (ventana)
            ventana->cerrarVentana();
        enviarTirar();
    });
    // Where the area puts it, but above the whole frame: the seats must not cover a question the
    // player has to answer.
    CongaLayout* a = owner();
    if (LayoutJuegoGral* marco = layoutGral(); marco && a) {
        marco->agregarVentana(v, a, QPointF(0, -1));
    } else if (a) {
        v->setY(-1);
        a->addChild(v);
    } else {
        v->setY(-1);
        addChild(v);
    }
}

// Discards the one locked card. With none locked the click does nothing; with two or more an error
// is shown and nothing is sent, since the choice would be unclear.
void CongaBaza::clickCartaPozoDescartar()
{
    CartaJuego* unica = nullptr;
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c || !c->isLocked())
            continue;
        if (unica) {
            if (LayoutJuegoGral* marco = layoutGral())
                marco->mensajeError(Idioma::getError(QStringLiteral("masCartaSeleccionada")));
            return;
        }
        unica = c;
    }
    if (!unica)
        return;
    // enviarTirar works on the held card, so the locked one is picked first. If the pick is
    // refused, enviarTirar finds nothing held and sends nothing.
    pickCardForDrag(unica);
    enviarTirar();
}

// The request goes first because it is built from _cartaDRAG, which the release clears.
void CongaBaza::enviarTirar()
{
    if (!_cartaDRAG)
        return;
    if (CongaScene* s = congaGameDelegate())
        s->mesaConga_enviarPeticion(QString(CongaNetMsg::PARAM_TIRAR_CARTA), modelo(_cartaDRAG));
    // Left where it was dropped until the server's notice or an error moves it.
    releaseCardAt(_cartaDRAG_ID);
}

void CongaBaza::dobleClickCarta(CartaJuego* carta)
{
    // The installed app has no double-click discard; desktop and web have it always.
    if (Opciones::isApp() || !carta)
        return;
    if (CongaScene* s = congaGameDelegate())
        s->mesaConga_enviarPeticion(QString(CongaNetMsg::PARAM_TIRAR_CARTA), modelo(carta));
    // Unbound after the request so that another double click does not repeat it. The next enabling
    // of the hand binds the card again.
    dejarDeEscucharArrastre(carta);
}

// ---- from the scene ----

void CongaBaza::habilitarPasar()
{
    // Any earlier button is deleted first, so enabling the pass twice leaves one button.
    if (botonPasarConga_)
        delete botonPasarConga_.data();
    auto* b =
        new BotonComun(QStringLiteral("botonGris100px"), {100, BotonComun::ALTO}, EstiloBoton::Secundario);
    botonPasarConga_ = b;
    addChild(b);
    b->setPos(SITIO_PASAR);
    // A phase enabled before the button (its code listed first) has already named it.
    b->etiquetar(Idioma::getEtiqueta(etiquetaPasar_));
    b->addEventListener(CLICK, this, [this](const platform::Event&) { clickBotonPasar(); });
}

// The new card waits at its starting point before the hand is laid out. The call belongs to
// diferidos_, so limpiar cancels it if the hand is cleared first.
void CongaBaza::desplegarTrasRobo()
{
    platform::Services::scheduler().callLater(
        ROBO_DESPLIEGUE_MS, [this] { desplegarCartasConAnimacion(false, false); }, diferidos_);
}

// The sprite starts with the stock's place and size, so the later layout moves it from there into
// the hand. The stock's position is relative to its view: with the view at (300, -100) and the
// stock at (10, 5), the card starts at (310, -95).
void CongaBaza::robarCartaMazo(const Carta& carta)
{
    CartaJuego* c = nuevaCartaDelMazo(carta);
    if (!c)
        return;
    platform::View* pila = mazoConga_->pila();
    c->setPos(mazoConga_->pos() + pila->pos());
    c->setWidth(pila->width());
    c->setHeight(pila->height());
    listaCartasMano.append(c);
    desplegarTrasRobo();
}

// Reuses the pile's own sprite when there is one, giving it the hand as parent and the value from
// the notice. Place and size come from the pile's marker, so the card starts where the pile shows
// it.
void CongaBaza::robarCartaPozo(const Carta& carta)
{
    CartaJuego* marca = mazoConga_->carta();
    CartaJuego* c = mazoConga_->sacarCartaPila();
    if (c)
        addChild(c);
    else
        c = nuevaCarta(nullptr); // no sprite on the pile: a new one shows the card
    c->setPos(mazoConga_->pos() + marca->pos());
    c->setWidth(marca->width());
    c->setHeight(marca->height());
    c->setRotationDeg(0);
    c->setHandCursor(false);
    c->valorCarta(&carta);
    c->setMouseChildren(false);
    // A refused card is not added to the hand, and no layout is scheduled.
    if (!admitir(c))
        return;
    listaCartasMano.append(c);
    desplegarTrasRobo();
}

// Carries out the user's discard once it is announced. A held card goes back into the list first,
// since the search below looks for the card in the hand.
void CongaBaza::tiraCartaUsuario(const Carta& carta)
{
    if (_cartaDRAG)
        releaseCardAt();
    quitarEscuchaSoltar();
    CartaJuego* c = getCarta(carta);
    if (!c) {
        // The card may lie in one of the user's own melds (seat 1). The first meld that holds it
        // is lifted, and the hand is then searched again.
        for (JuegoBuraco* j : juegosDe(1)) {
            bool esta = false;
            for (const QPointer<CartaJuego>& k : j->cartas())
                esta = esta || (k && k->equalsModel(&carta));
            if (esta) {
                levantarJuego(j);
                break;
            }
        }
        c = getCarta(carta);
    }
    if (c) {
        // Out of the list before the layout below, which would otherwise place the card in the
        // hand while it flies to the pile.
        listaCartasMano.removeAll(c);
        CartaJuego* marca = mazoConga_->carta();
        const QPointF destino = mazoConga_->pos() + marca->pos();
        QPointer<CartaJuego> vuela = c;
        c->bringToFront();
        platform::TweenOptions op;
        // This sprite serves only the flight. On landing it leaves the view at once and is deleted
        // later, not inside its own tween's callback.
        op.onComplete = [vuela] {
            if (vuela) {
                vuela->removeFromParent();
                vuela->deleteLater();
            }
        };
        platform::Tween::to(c, TIRO_VUELO_MS,
                            {.x = destino.x(),
                             .y = destino.y(),
                             .rotation = marca->rotationDeg(),
                             .width = marca->width(),
                             .height = marca->height()},
                            op);
        // On the pile now, so that a take arriving inside the flight takes this very card.
        mazoConga_->agregarCartaPozoTrasVuelo(carta, TIRO_POZO_MS);
        desplegarCartasConAnimacion(false, true);
    }
    // Runs even when the card was not found, so the discard controls close in either case.
    deshabilitarTirarCarta();
}

void CongaBaza::jugadorTiraCarta(const Carta& carta, Jugador* jugador)
{
    if (_cartaDRAG)
        releaseCardAt();
    const int puesto = indiceDe(jugador);
    // A seat without a point (a spectator's view, a player gone) lays the card on the pile.
    if (puesto >= 2)
        mazoConga_->jugadorTiraCarta(carta, puesto);
    else
        mazoConga_->agregarCartaPozo(carta, 0);
}

void CongaBaza::agregarCartaPozo(const Carta& carta, Jugador* jugador)
{
    mazoConga_->agregarCartaPozo(carta, jugador ? indiceDe(jugador) : 0);
}

void CongaBaza::deshabilitarTirarCarta()
{
    // 1. The base: its pass button, its bindings and tints.
    BazaPropiaParticularJuego::deshabilitarTirarCarta();
    // 2. The pile click.
    if (objetivoPozo_)
        objetivoPozo_->removeEventListener(CLICK, this, CLAVE_POZO);
    objetivoPozo_ = nullptr;
    // 3. The cut spot.
    mazoConga_->pozoCortar()->setVisible(false);
    mazoConga_->pozoCortar()->setHandCursor(false);
    mazoConga_->pozoCortar()->removeEventListener(CLICK, this);
    mazoConga_->pozoCortar()->removeEventListener(MOUSE_DOWN, this);
    mazoConga_->flechaPozoCortar()->setVisible(false);
    // 4. Placing on melds.
    deshabilitarColocar();
    // 5. The pass button.
    if (botonPasarConga_)
        delete botonPasarConga_.data();
    // Back to the default, so a special label from this turn does not carry over to the next
    // button.
    etiquetaPasar_ = QStringLiteral("pasar");
    // 6. Marks and tints.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            c->setSeleccionada(false);
            c->clearTint();
        }
    // 7. The arrows.
    mazoConga_->flechaPila()->setVisible(false);
    mazoConga_->flechaPozo()->setVisible(false);
    // 8. An open question closes; the card goes where it lies.
    if (ventanaCortar_) {
        ventanaCortar_->cerrarVentana();
        ventanaCortar_ = nullptr;
        reacomodarCartas();
    }
}

// Clears the marks and settles a visible held card where it lies, which may be a new place.
// errorCleanUp instead returns it to the place it came from.
void CongaBaza::errorAccion()
{
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            c->setSeleccionada(false);
            c->clearTint();
        }
    if (_cartaDRAG && _cartaDRAG->isVisible())
        reacomodarCartas();
}

void CongaBaza::errorCleanUp()
{
    if (_cartaDRAG)
        releaseCardAt(_cartaDRAG_ID);
    desplegarCartasConAnimacion(false, true);
}

// The held card is raised again after the base's layout so that the hand does not cover it. The
// user's melds are laid out as well, to keep them in step with the hand.
void CongaBaza::debounceDesplegarCartasConAnimacion(bool revelar)
{
    BazaPropiaParticularJuego::debounceDesplegarCartasConAnimacion(revelar);
    if (_cartaDRAG)
        _cartaDRAG->bringToFront();
    desplegarJuegosMatriz(1);
}

// Clears the table for the next hand: pending calls, melds, stock view, results and pass button.
// The cards in the hand are not deleted here; limpiarCartas does that.
void CongaBaza::limpiar()
{
    // The hand's pending calls go: an old discard never lands on a new pile.
    platform::Services::scheduler().cancelOwner(diferidos_);
    // The waiting enabling belonged to diferidos_ and has just been cancelled, so its handle is
    // forgotten.
    habilitar_ = 0;
    // Done before deshabilitarTirarCarta, which closes an open question and settles any card still
    // held; with the card already back, that step has nothing to move.
    if (_cartaDRAG)
        releaseCardAt();
    quitarEscuchaSoltar();
    deshabilitarTirarCarta();
    for (QList<JuegoBuraco*>& juegos : _matrizJuegos) {
        for (JuegoBuraco* j : juegos) {
            j->setMembrete({}, nullptr);
            for (const QPointer<CartaJuego>& c : j->cartas())
                delete c.data();
            j->limpiar();
            delete j;
        }
        // The list still holds pointers to the melds just deleted, so it is emptied before
        // anything walks it again.
        juegos.clear();
    }
    mazoConga_->limpiar();
    if (CongaLayout* a = owner())
        a->ocultarResultadosMano();
    if (botonPasarConga_)
        delete botonPasarConga_.data();
    etiquetaPasar_ = QStringLiteral("pasar");
    if (cartaCortarAux_)
        delete cartaCortarAux_.data();
}

// A held card is outside the list, so it goes back first and is deleted with the others. Entries
// whose card is already gone read null, and deleting null does nothing.
void CongaBaza::limpiarCartas()
{
    if (_cartaDRAG)
        releaseCardAt();
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        delete c.data();
    listaCartasMano.clear();
}
