/*
 * Runs the player's own hand: it lays out one row of cards with gaps, moves cards between groups
 * on a drop, and handles cutting and laying down. Gap rules come from FilaVintage and act on
 * offsets stored in the sprites of listaCartasMano, so each change of order is followed by a gap
 * step and a layout. For a cut or a lay-down the hand's text goes out through the scene, and the
 * answer comes back as an aviso call that opens a window or marks it. At most one window is held,
 * in ventana_, and it outlives its own closing until olvidarVentana drops it.
 */
#include "conga/vintage/UI/CongaVintageBaza.h"

#include "JuegoParticular/UI/JuegoBuraco.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "conga/CongaNetMsg.h"
#include "conga/UI/MazoConga.h"
#include "conga/UI/MesaAuxiliarRummy.h"
#include "conga/vintage/CongaVintageScene.h"
#include "conga/vintage/UI/CongaVintageLayout.h"
#include "conga/vintage/UI/FilaVintage.h"
#include "conga/vintage/UI/VentanaBajarJuegos.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

using platform::View;
namespace E = platform::ViewEvents;

namespace {

constexpr int ANIM_FILA_MS = 300;
constexpr double ANCHO_JUEGO = 42, ALTO_JUEGO = 65, ANCHO_MANO = 75, ALTO_MANO = 120;
constexpr double X_MAZO = 105;
// The cut card's way to the cut pile.
constexpr int CORTE_FLIP_MS = 500;
constexpr int CORTE_MOVER_MS = 500;
// The growth waits for the 500 ms move and the shrinking for the growth, so the steps run end to
// end: 0 to 500, 500 to 1000 and 1000 to 1500 ms. A change to one duration needs the later delays
// changed with it.
constexpr int CORTE_CRECER_DEMORA_MS = 500;
constexpr int CORTE_ACHICAR_DEMORA_MS = 1000;
// Multiplies the size the card has when the cut starts: a card of 75 by 120 grows to 105 by 168
// before it shrinks to the pile's size.
constexpr double CORTE_ESCALA = 1.4;

// Cleared pointers and sprites without a model are skipped, so the result can be shorter than the
// hand and its indexes need not match the sprites'.
QList<Carta> modelos(const QList<QPointer<CartaJuego>>& cartas)
{
    QList<Carta> r;
    r.reserve(cartas.size());
    for (const QPointer<CartaJuego>& c : cartas)
        if (c && c->carta())
            r.append(*c->carta());
    return r;
}

} // namespace

CongaVintageBaza::CongaVintageBaza(View* parent) : CongaBaza(parent)
{
    // No private-meld table: the arrangement window takes its place. The hand keeps it, out of view.
    if (MesaAuxiliarRummy* m = mesaAuxiliar()) {
        // Taken out of the view first, then given the hand as QObject parent, which frees it
        // together with the hand.
        m->removeFromParent();
        m->setParent(this);
    }
    botonCortar_ = add(new BotonComun(QStringLiteral("botonCortar"), {100, 34}));
    botonCortar_->setPos(SITIO_BOTON_CORTAR);
    // Starts disabled; habilitarCartas turns it on and deshabilitarTirarCarta turns it off again.
    botonCortar_->setEnabled(false);
    botonCortar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { clickBotonCortar(); });
    Idioma::registrar(
        this, [this] { botonCortar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("cortar"))); },
        QByteArrayLiteral("CongaVintageBaza.cortar"));
}

CongaVintageBaza::~CongaVintageBaza() = default;

// Null while the hand has no parent view or sits in one of another type, so callers must test the
// result.
CongaVintageLayout* CongaVintageBaza::ownerBaza() const
{
    return dynamic_cast<CongaVintageLayout*>(parentView());
}

CongaVintageScene* CongaVintageBaza::congaGameVintageDelegate() const
{
    CongaVintageLayout* a = ownerBaza();
    return a ? a->congaGameVintageDelegate() : nullptr;
}

// The pointer alone is not enough: a window that closed itself is still held here, only without a
// parent view.
bool CongaVintageBaza::ventanaMostrada() const
{
    return ventana_ && ventana_->parentView() && ventana_->isVisible();
}

int CongaVintageBaza::getCantOffsets() const
{
    return FilaVintage::cantOffsets(listaCartasMano);
}

QStringList CongaVintageBaza::cadenaMano() const
{
    return GruposVintage::cadenaMano(modelos(listaCartasMano));
}

// ---- base overrides ----

void CongaVintageBaza::componenteCreado()
{
    // The base goes first: the lines after it use mazoConga() and fondoPozo() without a null test,
    // so both must exist by then.
    CongaBaza::componenteCreado();
    setupCarta(ANCHO_JUEGO, ALTO_JUEGO, ANCHO_MANO, ALTO_MANO);
    // As high as the Conga hand's: the artwork's 40 above the pile put the cut spot under the
    // plate of the seat across the table.
    mazoConga()->setPos(fondoPozo()->x() - X_MAZO, fondoPozo()->y() - SOBRE_POZO_MAZO);
}

void CongaVintageBaza::habilitarCartas(const QList<Carta>& lista)
{
    CongaBaza::habilitarCartas(lista);
    botonCortar_->setEnabled(true);
}

void CongaVintageBaza::deshabilitarTirarCarta()
{
    // When the player may no longer discard, an arrangement window left open goes too, along with
    // the button that asks for one.
    CongaBaza::deshabilitarTirarCarta();
    botonCortar_->setEnabled(false);
    olvidarVentana();
}

void CongaVintageBaza::limpiar()
{
    CongaBaza::limpiar();
    // A card still held after the base's clearing is let go with no place given, so no drag
    // outlives the round's cards.
    if (_cartaDRAG)
        releaseCardAt();
    olvidarVentana();
}

void CongaVintageBaza::ordenarCartas(const QString& criterio, bool)
{
    // The sort runs without animation whatever the caller asked, because the gaps are set by
    // position and must follow the final order. Only then is the row laid out, once, with its new
    // groups.
    CongaBaza::ordenarCartas(criterio, false);
    FilaVintage::agruparDeATres(listaCartasMano);
    debounceDesplegarCartasConAnimacion(false);
}

void CongaVintageBaza::debounceDesplegarCartasConAnimacion(bool revelar)
{
    // Cleared pointers go first: posiciones gives a null entry a step of its own, which would
    // leave a hole in the row and shift the margin.
    listaCartasMano.removeAll(nullptr);
    // Falls back to 0 when there is no first row height.
    const double y = POS_Y_FILA().value(0);
    const QList<double> xs = FilaVintage::posiciones(listaCartasMano);
    const double d = FilaVintage::margen(int(listaCartasMano.size()), getCantOffsets());
    for (qsizetype i = 0; i < listaCartasMano.size(); ++i) {
        CartaJuego* c = listaCartasMano[i];
        addChild(c);
        if (revelar)
            c->setVisible(true);
        if (c->isVisible()) {
            platform::TweenOptions op;
            op.ease = platform::Ease::SineOut;
            platform::Tween::to(
                c, ANIM_FILA_MS,
                {.x = xs[i], .y = y, .rotation = 0.0, .width = ANCHO_MANO, .height = ALTO_MANO}, op);
        } else {
            // A card still to be dealt waits at its place, at its size.
            c->setPos(d + FilaVintage::DISTANCIA_CARTAS * double(i), y);
            c->setRotationDeg(0);
            c->setWidth(ANCHO_MANO);
            c->setHeight(ALTO_MANO);
        }
    }
}

// ---- picking ----

void CongaVintageBaza::pickCardForDrag(CartaJuego* carta)
{
    // The Conga hand's pick (the card held inside the stage, so it reaches the pile and the cut
    // spot), without laying the other cards out again.
    const bool antes = recogiendo_;
    // The base's pick asks for a layout through the virtual desplegarCartasConAnimacion, which
    // this flag silences. The earlier value is put back afterwards instead of false, so a pick
    // inside another keeps the layout off until the outer one ends.
    recogiendo_ = true;
    CongaBaza::pickCardForDrag(carta);
    recogiendo_ = antes;
}

void CongaVintageBaza::desplegarCartasConAnimacion(bool revelar, bool debounce)
{
    // A request made during a pick is dropped, not put off; the row is next laid out by a later
    // call, such as the one at the end of reacomodarCartas.
    if (!recogiendo_)
        CongaBaza::desplegarCartasConAnimacion(revelar, debounce);
}

void CongaVintageBaza::releaseCardAt(int indice)
{
    // Card and former index are copied before the base call, since the gap rules that run after it
    // still need both as they were during the drag.
    CartaJuego* d = _cartaDRAG;
    const int k = _cartaDRAG_ID;
    // The default of -1 means no chosen place and becomes an empty optional, which equals no
    // index. The gap rules therefore never take it for a drop in place.
    const std::optional<int> lugar = indice == -1 ? std::nullopt : std::optional<int>(indice);
    // The base's insertion has to stand between the two steps: the first reads the neighbour at
    // the old index, the second the neighbour at the new one.
    FilaVintage::antesDeSoltar(listaCartasMano, d, k, lugar);
    CongaBaza::releaseCardAt(indice);
    FilaVintage::despuesDeSoltar(listaCartasMano, d, k, lugar);
}

void CongaVintageBaza::reacomodarCartas()
{
    if (!_cartaDRAG)
        return;
    // The drop position is kept now, because cerrarGrupoFinal measures it after the card has been
    // let go.
    const double x = _cartaDRAG->x();
    const int destino = FilaVintage::indiceDestino(listaCartasMano, x);
    // Taken before the drop: afterwards the last card can be the dropped one itself, and the
    // distance to the former end of the row would be lost.
    CartaJuego* ultima = listaCartasMano.isEmpty() ? nullptr : listaCartasMano.last().data();
    // No lock: a drop in place leaves the card as it was.
    releaseCardAt(destino);
    FilaVintage::cerrarGrupoFinal(listaCartasMano, ultima, x);
    desplegarCartasConAnimacion(false, false);
}

void CongaVintageBaza::tiraCartaUsuario(const Carta& carta)
{
    // Must come before the base's discard, because cederOffset looks for the card in the hand to
    // find the neighbour that inherits its gap. Otherwise two groups could run together when the
    // card that closes one is thrown.
    if (CartaJuego* c = getCarta(carta))
        FilaVintage::cederOffset(listaCartasMano, c);
    CongaBaza::tiraCartaUsuario(carta);
}

// ---- cutting ----

void CongaVintageBaza::enviarCortar()
{
    // The cut made by dropping a card: its text is built from the held card, the player's melds
    // and the remaining hand, without the arrangement window. With no card held, or one without a
    // model, nothing is sent.
    CongaScene* escena = congaGameDelegate();
    if (!_cartaDRAG || !_cartaDRAG->carta())
        return;
    QList<QList<Carta>> juegos;
    for (JuegoBuraco* j : juegosDe(1))
        juegos << modelos(j->cartas());
    // Read before the message goes out, so the release below follows the melds that went into the
    // text.
    const bool conJuegos = !juegosDe(1).isEmpty();
    const QString texto = CongaNetMsg::textoCorte(*_cartaDRAG->carta(), juegos, modelos(listaCartasMano));
    if (escena)
        escena->mesaConga_enviarCortar(QStringLiteral("auto|") + texto);
    // With melds laid out the card goes back at once. Without them it stays held, and
    // cortaUsuarioCarta lets it go when the cut is carried out.
    if (conJuegos)
        releaseCardAt();
}

void CongaVintageBaza::clickBotonCortar()
{
    // With MIN_CARTAS_CORTAR at 3, a hand of 3 cards sends nothing and one of 4 does. A window on
    // view also blocks the click, so no second proposal is asked for while one waits for an
    // answer.
    if (!botonCortar_->enabled() || ventanaMostrada() || listaCartasMano.size() <= MIN_CARTAS_CORTAR)
        return;
    if (CongaScene* escena = congaGameDelegate())
        escena->mesaConga_enviarValidarCartas(cadenaMano().join(u'|'));
}

void CongaVintageBaza::cortaUsuarioCarta(const Carta& carta)
{
    canDrag_ = false;
    // A held card is put back before the search below, which looks only in listaCartasMano.
    if (_cartaDRAG)
        releaseCardAt();
    quitarEscuchaSoltar();
    CartaJuego* c = nullptr;
    // Searching from the end takes the rightmost of two equal cards, and the test on c stops after
    // one, so its twin stays in the hand.
    for (qsizetype i = listaCartasMano.size() - 1; i >= 0 && !c; --i)
        if (listaCartasMano[i] && listaCartasMano[i]->equalsModel(&carta))
            c = listaCartasMano.takeAt(i);
    // Done before the check for a missing card, so the melds are cleared even when the named card
    // is not found.
    limpiarJuegos();
    if (!c) {
        qCDebug(lcFamily) << "vintage cut: the named card is not in the hand" << carta.toString();
        return;
    }
    MazoConga* mazo = mazoConga();
    c->setName(CongaBaza::NOMBRE_CARTA_CORTE);
    c->bringToFront();
    c->mostrarReversoFlip(CORTE_FLIP_MS / 1000.0);
    mazo->agregarAListaPozo(c);
    // The cut place is relative to the pile and the pile to its parent, so the sum is right for a
    // card that shares the pile's parent.
    const QPointF destino = mazo->pos() + mazo->pozoCortar()->pos() + QPointF(-20, -5);
    // Read before any tween starts, so the growth is measured from the card's size at rest and not
    // from one already changing.
    const double ancho = c->width(), alto = c->height();
    platform::Tween::to(c, CORTE_MOVER_MS, {.x = destino.x(), .y = destino.y()});
    platform::TweenOptions crecer;
    crecer.delayMs = CORTE_CRECER_DEMORA_MS;
    platform::Tween::to(c, CORTE_MOVER_MS, {.width = ancho * CORTE_ESCALA, .height = alto * CORTE_ESCALA},
                        crecer);
    platform::TweenOptions achicar;
    achicar.delayMs = CORTE_ACHICAR_DEMORA_MS;
    achicar.ease = platform::Ease::QuartInOut;
    platform::Tween::to(c, CORTE_MOVER_MS,
                        {.width = mazo->carta()->width(), .height = mazo->carta()->height()}, achicar);
}

// ---- laying down ----

void CongaVintageBaza::habilitarBajarJuegos()
{
    TURNO_COLOCAR = false;
    if (botonPasarConga_)
        delete botonPasarConga_.data();
    mazoConga()->esconderTodo();
    if (LayoutJuegoGral* marco = layoutGral()) {
        if (marco->texto())
            marco->texto()->setY(Y_TEXTO_BAJAR);
        if (marco->detalles())
            marco->detalles()->setY(Y_DETALLES_BAJAR);
    }
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            // Selection and tint are left over from play; they are cleared so the hand is plain
            // while the player answers the window.
            c->setSeleccionada(false);
            c->clearTint();
        }
    // A window from an earlier proposal is dropped before the new request; the reply opens its own
    // through avisoSolicitudBajada.
    olvidarVentana();
    if (CongaVintageScene* escena = congaGameVintageDelegate())
        escena->mesaCongaVintage_enviarValidarBajada(cadenaMano());
}

// ---- the window ----

VentanaBajarJuegos* CongaVintageBaza::abrirVentana(bool cortar, const QPointF& sitio)
{
    // Drops the window held before, so ventana_ never has to stand for two.
    olvidarVentana();
    auto* v = new VentanaBajarJuegos(cortar);
    // The hand keeps the window after it takes itself out, so a late verdict still finds it.
    v->setParent(this);
    // The window's callback holds a guarded pointer, so it yields no delegate, instead of a
    // dangling one, if the hand is destroyed first.
    QPointer<CongaVintageBaza> yo = this;
    v->delegado = [yo]() -> CongaVintageMesaDelegate* {
        return yo ? yo->congaGameVintageDelegate() : nullptr;
    };
    // The window stands where the hand says, but above the whole frame: the seats must not
    // cover a window the player has to answer.
    if (LayoutJuegoGral* marco = layoutGral()) {
        marco->agregarVentana(v, this, sitio);
    } else {
        // Without a frame the window becomes a child of the hand itself, at the same place.
        v->setPos(sitio);
        addChild(v);
    }
    ventana_ = v;
    // While the window shows, its own cut button is the one: the table's steps aside, and
    // comes back when the window leaves the view.
    botonCortar_->setVisible(false);
    QPointer<BotonComun> boton = botonCortar_;
    // Connected after the window has been placed, so only later moves count. The signal comes with
    // each change of parent, hence the test that none is left.
    connect(v, &QGraphicsObject::parentChanged, this, [boton, v] {
        if (boton && !v->parentItem())
            boton->setVisible(true);
    });
    return v;
}

void CongaVintageBaza::olvidarVentana()
{
    if (!ventana_)
        return;
    VentanaBajarJuegos* v = ventana_;
    // Cleared before the window is taken out, so code that runs on the change of parent already
    // finds no window held.
    ventana_ = nullptr;
    v->removeFromParent();
    // Deletion waits for the event loop, because this can be reached from the window's own click:
    // clickBajar calls the delegate and then still runs cerrar on itself.
    v->deleteLater();
    botonCortar_->setVisible(true);
}

QList<QRectF> CongaVintageBaza::estorbosFranjas() const
{
    QList<QRectF> r = CongaBaza::estorbosFranjas();
    // The button counts as an obstacle only when the base reports some; an empty list stays empty.
    if (!r.isEmpty())
        r << botonCortar_->bounds(this);
    return r;
}

void CongaVintageBaza::avisoSolicitudCortar(const GruposVintage::Grupo& juego1,
                                            const GruposVintage::Grupo& juego2,
                                            const GruposVintage::Grupo& sueltas,
                                            const std::optional<Carta>& corte)
{
    // A cut proposal that arrives while a window shows is ignored, so an arrangement the player is
    // working on is not replaced. avisoSolicitudBajada does the opposite.
    if (ventanaMostrada())
        return;
    abrirVentana(true, SITIO_VENTANA_CORTAR)->loadJuegos(juego1, juego2, sueltas, corte);
}

void CongaVintageBaza::avisoSolicitudBajada(const GruposVintage::Grupo& juego1,
                                            const GruposVintage::Grupo& juego2,
                                            const GruposVintage::Grupo& sueltas)
{
    // A newer proposal replaces a window still showing.
    abrirVentana(false, SITIO_VENTANA_BAJAR)->loadJuegos(juego1, juego2, sueltas, std::nullopt);
}

void CongaVintageBaza::avisoValidoCortar(bool ok1, bool ok2, bool ok3, bool ok4)
{
    // The verdict also goes to a window that has closed but is still held, where it only changes
    // marks out of view.
    if (ventana_)
        ventana_->marcarCorrectos(ok1, ok2, ok3, ok4);
}
