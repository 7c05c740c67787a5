// The Conga hand's melds and cut: the user's private melds and their checks, laying down and
// placing, every seat's melds on the table, and the cut card of the user and of the others.
#include "JuegoParticular/UI/FilaFranja.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LimitesMano.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "conga/CongaNetMsg.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/MazoConga.h"
#include "conga/UI/MesaAuxiliarRummy.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <optional>

using platform::View;
namespace E = platform::ViewEvents;

namespace {

// Listener keys of the bindings this file adds and removes.
const QByteArray CLAVE_COLOCAR("congaColocar");
// Bound to the hand's cards in the placing phase, where a press selects a card instead of picking
// it up. Kept apart from the place-on-meld key because both are MOUSE_DOWN listeners of this hand,
// and a card that moves from the hand to a meld must lose just this one.
const QByteArray CLAVE_SELECCION("congaSeleccion");
const QByteArray CLAVE_EN_JUEGO("congaEnJuego");

constexpr QRgb COLOR_VALIDO = 0x2245FF;
constexpr QRgb COLOR_INVALIDO = 0xFF4500;
// Distance between the left edges of neighbouring cards in a meld. A meld of four cards is 17 * 3
// = 51 plus one card width wide.
constexpr double PASO_CARTA = 17;
constexpr double ENTRE_JUEGOS_H = 45;
constexpr double ENTRE_FILAS_V = 15;
constexpr double ENTRE_JUEGOS_PROPIOS = 34;
// In seconds, like getAnimTime, while the constants ending in MS are milliseconds; ms() converts
// it.
constexpr double ESCALONADO_CARTA = 0.05;
constexpr double BAJA_PROPIOS = 19;
constexpr double ANCHO_LETRA_MEMBRETE = 8;
constexpr double Y_TEXTO_FASES = 270;
constexpr double Y_DETALLES_FASES = 316;
constexpr int AVISO_FASE_DEMORA_MS = 1000;
constexpr int AVISO_FASE_SEGUNDOS = 12;
constexpr int DESPLIEGUE_COLOCAR_MS = 2000;
constexpr int CORTE_PASO_MS = 500;
constexpr double CORTE_ESCALA = 1.4;
constexpr QPointF CORTE_DESVIO_USUARIO{-20, -5};
constexpr QPointF CORTE_DESVIO_JUGADOR{-20, 0};
// The other seats' melds at a table: rows from just under the header down to the side seats'
// plates (stage coordinates), a few pixels between rows.
constexpr double Y_PRIMERA_FILA = LayoutJuegoGral::CABECERA.bottom() + 6;
// A row counts only if its bottom edge is at or above this line.
constexpr double Y_FIN_FILAS = 254;
constexpr double ENTRE_FILAS_ZONA = 3;
constexpr double IZQUIERDA_ZONAS = 20, DERECHA_ZONAS = 742;

// Where another player's new meld cards and cut card start, by seat.
std::optional<QPointF> puntoAsiento(int puesto)
{
    // The user's seat and unknown seats give nullopt, which lets each caller choose its own start:
    // the own-meld area, the meld's present place, or no cut card at all.
    switch (puesto) {
    case 2:
        return QPointF(300, -642.6);
    case 3:
        return QPointF(850, -292.6);
    case 4:
        return QPointF(-160, -292.6);
    default:
        return std::nullopt;
    }
}

// The fields of a laying-down request: the meld's number first, then its cards.
QStringList camposJuego(int numero, const QList<Carta>& cartas)
{
    return QStringList{QString::number(numero)} + CongaNetMsg::aCampos(cartas);
}

QList<Carta> modelos(const QList<QPointer<CartaJuego>>& cartas)
{
    // Cards already deleted or without a model are skipped, so the result can be shorter than the
    // list passed in.
    QList<Carta> r;
    for (const QPointer<CartaJuego>& c : cartas)
        if (c && c->carta())
            r.append(*c->carta());
    return r;
}

// Each meld's cards over the ones before them, each label over its meld, the seat's melds in
// their order. A seat already stacked so is left as it is: raising a view restacks all of the
// hand's children, and a layout runs for every change of every seat.
void alFrenteEnOrden(const QList<JuegoBuraco*>& juegos)
{
    // The views are dereferenced below without a check, so the melds must hold no null cards.
    // desplegarJuegosMatriz drops those before it calls this.
    QList<View*> orden;
    for (JuegoBuraco* j : juegos) {
        for (const QPointer<CartaJuego>& c : j->cartas())
            orden.append(c);
        if (j->membrete())
            orden.append(j->membrete());
    }
    bool enOrden = true;
    // Compares neighbours only: the same parent and a strictly rising z-value. With fewer than two
    // views the loop does not run and nothing is raised.
    for (int i = 1; i < orden.size() && enOrden; ++i)
        enOrden = orden[i]->parentItem() == orden[i - 1]->parentItem() &&
                  orden[i]->zValue() > orden[i - 1]->zValue();
    if (enOrden)
        return;
    for (View* v : orden)
        v->bringToFront();
}

int ms(double segundos)
{
    // Rounds to the nearest millisecond by adding a half before the cut to int, which is right for
    // non-negative times only: 0.05 s gives 50.
    return int(segundos * 1000 + 0.5);
}

} // namespace

// ---- lookups ----

QList<JuegoBuraco*>& CongaBaza::juegosDe(int puesto)
{
    // Index 0 stays empty: a seat outside the matrix finds no melds.
    return _matrizJuegos[puesto > 0 && puesto < CANT_PUESTOS ? puesto : 0];
}

// A seat outside 1 to 4 gets the default position: 0, 0 and horizontal.
CongaBaza::Posicion CongaBaza::posicionesJuegos(int puesto) const
{
    return puesto > 0 && puesto < CANT_PUESTOS ? _matrizPosicionesJuegos[puesto] : Posicion{};
}

// Meld numbers are looked up within one seat, so the seat is part of the key. Null means the seat
// is outside the matrix or has no meld of that number.
JuegoBuraco* CongaBaza::obtenerJuegoMatriz(int puesto, int numero) const
{
    if (puesto < 1 || puesto >= CANT_PUESTOS)
        return nullptr;
    for (JuegoBuraco* j : _matrizJuegos[puesto])
        if (j->numero() == numero)
            return j;
    return nullptr;
}

JuegoBuraco* CongaBaza::getJuegoJugador(int puesto, int numero) const
{
    JuegoBuraco* j = obtenerJuegoMatriz(puesto, numero);
    if (!j)
        qCDebug(lcMesa) << "no meld" << numero << "at seat" << puesto;
    return j;
}

// Gives the first live card that matches the model, or null when none does.
CartaJuego* CongaBaza::recuperarCartaViejaJuego(const QList<QPointer<CartaJuego>>& lista, const Carta& carta)
{
    for (const QPointer<CartaJuego>& c : lista)
        if (c && c->equalsModel(&carta))
            return c;
    return nullptr;
}

// ---- private melds ----

void CongaBaza::bajarJuego()
{
    // Only sends the locked cards for a check. They stay in the hand here; validarJuego later
    // makes the meld under its number and takes them out.
    QList<Carta> cartas;
    for (CartaJuego* c : cartasBloqueadas())
        if (c->carta())
            cartas.append(*c->carta());
    if (cartas.isEmpty())
        return;
    if (CongaScene* s = congaGameDelegate())
        s->mesaConga_validarJuego(cartas);
}

bool CongaBaza::soltarEnJuego(const QPointF& puntoStage)
{
    if (!_cartaDRAG || !fondoJuegosPropios()->hitTestPoint(puntoStage))
        return false;
    for (JuegoBuraco* juego : juegosDe(1))
        for (const QPointer<CartaJuego>& c : juego->cartas()) {
            // The picked card lies under the pointer itself, so it must not count as the meld card
            // that was hit.
            if (!c || c == _cartaDRAG || !c->hitTestPoint(puntoStage))
                continue;
            // Held in a local because _cartaDRAG is cleared before the card enters the meld; from
            // then on the rest of the hand's code sees no drag under way.
            CartaJuego* soltada = _cartaDRAG;
            soltada->stopDrag();
            _cartaDRAG = nullptr;
            quitarEscuchaSoltar();
            meterEnJuego(soltada, juego);
            if (CongaScene* s = congaGameDelegate())
                s->mesaConga_validarJuego(modelos(juego->cartas()), juego->numero());
            // The loops must end here: meterEnJuego has just lengthened the meld whose cards are
            // being walked.
            return true;
        }
    return false;
}

// Moves a card from the hand to the end of a meld. It must leave the hand list and lose the drag
// and selection listeners, or a press on it in the meld would still act as a press on a hand card.
// The card's place is not set here; a later desplegarJuegosMatriz moves it.
void CongaBaza::meterEnJuego(CartaJuego* c, JuegoBuraco* juego)
{
    listaCartasMano.removeAll(QPointer<CartaJuego>(c));
    dejarDeEscucharArrastre(c);
    c->removeEventListener(E::MOUSE_DOWN, this, CLAVE_SELECCION);
    c->setSeleccionada(false);
    c->bringToFront();
    c->setVisible(true);
    juego->agregarCarta(c);
}

void CongaBaza::clickEnJuego(JuegoBuraco* juego)
{
    // Read first, because levantarJuego takes the meld out of the matrix and schedules its
    // deletion before the request is sent.
    const int numero = juego->numero();
    // The locked cards decide what the click means. With some, they all join this meld and the
    // whole meld is sent for a new check; with none, the meld is dissolved and its cards go back
    // to the hand.
    const QList<CartaJuego*> bloqueadas = cartasBloqueadas();
    for (CartaJuego* c : bloqueadas)
        meterEnJuego(c, juego);
    CongaScene* s = congaGameDelegate();
    if (!bloqueadas.isEmpty()) {
        if (s)
            s->mesaConga_validarJuego(modelos(juego->cartas()), numero);
        desplegarCartasConAnimacion(false, true);
        return;
    }
    levantarJuego(juego);
    if (s)
        s->mesaConga_levantarJuego(numero);
}

void CongaBaza::validarJuego(int numero, bool valido, const QList<Carta>& cartas)
{
    // For a number already on the table this returns the existing meld and ignores the card list,
    // so a repeated check changes just the label, the validity and the card order set below.
    JuegoBuraco* juego = exponerEnPuesto(1, numero, cartas);
    if (!juego)
        return;
    // The listener keeps a guarded pointer, so a click that arrives after the meld is deleted does
    // nothing.
    QPointer<JuegoBuraco> jp = juego;
    juego->addEventListener(
        QString::fromLatin1(JuegoBuraco::CLICK), this,
        [this, jp](const platform::Event&) {
            if (jp)
                clickEnJuego(jp);
        },
        platform::Hold::Weak, CLAVE_EN_JUEGO);
    juego->setMembrete(Idioma::getEtiqueta(valido ? QStringLiteral("valido") : QStringLiteral("invalido")),
                       this);
    juego->setMembreteColor(QColor(valido ? COLOR_VALIDO : COLOR_INVALIDO));
    // levantarInvalidos reads this flag later to decide which melds go back to the hand.
    juego->isValid = valido;
    juego->reordenarCartas(cartas);
    desplegarCartasConAnimacion(false, true);
}

JuegoBuraco* CongaBaza::avisoExponerJuego(Jugador* jugador, int numero, const QList<Carta>& cartas)
{
    // Seat 1 is accepted too: for the user, exponerEnPuesto takes the cards out of the hand.
    const int puesto = indiceDe(jugador);
    if (puesto < 1 || puesto >= CANT_PUESTOS) {
        qCDebug(lcMesa) << "meld of a player without a seat in the matrix:" << numero;
        return nullptr;
    }
    return exponerEnPuesto(puesto, numero, cartas);
}

JuegoBuraco* CongaBaza::exponerEnPuesto(int puesto, int numero, const QList<Carta>& cartas)
{
    // Makes the call repeatable: a meld with this number at this seat is returned untouched, with
    // no second set of cards.
    if (JuegoBuraco* existente = obtenerJuegoMatriz(puesto, numero))
        return existente;
    auto* juego = new JuegoBuraco(numero, -1, this);
    juego->isValid = true;
    const std::optional<QPointF> origen = puntoAsiento(puesto);
    // Remembers whether a card left the hand, so that the hand is laid out again once, after the
    // loop, and not once for each card.
    bool deLaMano = false;
    for (const Carta& carta : cartas.mid(0, LimitesMano::MAX_CARTAS)) {
        // The user's own cards are looked for in the hand and reused. Another seat's cards, and
        // cards the hand lacks, are created and start from the seat's point or, for the user, from
        // the own-meld area.
        CartaJuego* c = puesto == 1 ? getCarta(carta) : nullptr;
        if (c) {
            meterEnJuego(c, juego);
            deLaMano = true;
            platform::Tween::to(c, ms(ANIM_CARTA), {.tintStrength = 0.0});
        } else {
            c = nuevaCarta(&carta);
            c->setPos(origen.value_or(fondoJuegosPropios()->pos()));
            c->setWidth(ANCHO_CARTA_JUEGO);
            c->setHeight(ALTO_CARTA_JUEGO);
            juego->agregarCarta(c);
        }
        // The user's meld cards listen for placing from the start, whatever the phase. Outside it
        // a press does nothing unless cards are selected, since clickCartaJuego returns on an
        // empty selection. The other seats' cards are bound by habilitarColocar.
        if (puesto == 1)
            escucharColocar(c);
    }
    if (deLaMano)
        desplegarCartasConAnimacion(false, true);
    // An empty card list leaves no meld. It can be deleted at once because neither the matrix nor
    // a listener knows it yet.
    if (juego->cartas().isEmpty()) {
        delete juego;
        return nullptr;
    }
    _matrizJuegos[puesto].append(juego);
    desplegarJuegosMatriz(puesto, true);
    return juego;
}

// The melds stay where they are; they just stop answering clicks and hide their labels.
void CongaBaza::deshabilitarLevantarJuegos()
{
    for (JuegoBuraco* juego : juegosDe(1)) {
        juego->removeEventListener(QString::fromLatin1(JuegoBuraco::CLICK), this, CLAVE_EN_JUEGO);
        if (MembreteBuraco* m = juego->membrete())
            m->setVisible(false);
    }
}

void CongaBaza::levantarJuego(JuegoBuraco* juego)
{
    // Only a meld now in the user's row may be lifted, so a second call for the same meld, or one
    // for another seat's meld, does nothing.
    if (!juego || !juegosDe(1).contains(juego))
        return;
    juego->limpiar();
    for (const QPointer<CartaJuego>& c : juego->cartas()) {
        if (!c)
            continue;
        // Undoes what the meld changed on the card before it returns to the hand: the lock and the
        // placing listener go, and the drag listeners come back.
        c->unlock();
        c->removeEventListener(E::MOUSE_DOWN, this, CLAVE_COLOCAR);
        // A card that admitir refuses is neither listed in the hand again nor bound for dragging.
        if (!admitir(c))
            continue;
        escucharArrastre(c);
        listaCartasMano.append(c);
    }
    // Emptied before the deferred deletion, so the dying meld no longer refers to cards that
    // belong to the hand again.
    juego->cartasMutables().clear();
    juego->setMembrete({}, nullptr);
    juego->removeEventListener(QString::fromLatin1(JuegoBuraco::CLICK), this, CLAVE_EN_JUEGO);
    _matrizJuegos[1].removeAll(juego);
    // The meld may be dispatching the click that lifts it.
    juego->deleteLater();
    desplegarCartasConAnimacion(false, true);
}

void CongaBaza::levantarInvalidos()
{
    // A copy, because levantarJuego removes melds from the very list this loop would otherwise be
    // walking.
    const QList<JuegoBuraco*> juegos = juegosDe(1);
    for (JuegoBuraco* j : juegos)
        if (!j->isValid)
            levantarJuego(j);
}

// ---- laying down and placing ----

void CongaBaza::entrarEnFase(const QString& boton, const QString& texto, const QString& detalles)
{
    // The steps shared by the laying-down and placing phases. The stock widget is hidden and the
    // messages move up to their own heights for these phases.
    mazoConga()->esconderTodo();
    if (LayoutJuegoGral* marco = layoutGral()) {
        marco->texto()->setY(Y_TEXTO_FASES);
        marco->detalles()->setY(Y_DETALLES_FASES);
    }
    // Stored even when there is no button yet, so the label of the phase is not lost.
    etiquetaPasar_ = boton;
    if (botonPasarConga_)
        botonPasarConga_->etiquetar(Idioma::getEtiqueta(boton));
    // The message waits one second and then stays for twelve. It is owned by diferidos_, so
    // cancelling the hand's delayed calls also stops it, and the frame is looked up again when it
    // fires because it may be gone by then.
    platform::Services::scheduler().callLater(
        AVISO_FASE_DEMORA_MS,
        [this, texto, detalles] {
            if (LayoutJuegoGral* marco = layoutGral())
                marco->nuevoMensajeJuego(Idioma::getEtiqueta(texto), Idioma::getEtiqueta(detalles),
                                         AVISO_FASE_SEGUNDOS);
        },
        diferidos_);
    deseleccionarCartasSinColor();
}

void CongaBaza::habilitarBajarJuegos()
{
    // While this is false, clickBotonPasar sends the user's melds before the pass; in the placing
    // phase it sends the pass alone.
    TURNO_COLOCAR = false;
    fondoJuegosPropios()->setVisible(true);
    // Visible but fully transparent: the area keeps its bounds, which a hidden view would not
    // have, and draws nothing.
    fondoJuegosPropios()->setAlpha(0);
    entrarEnFase(QStringLiteral("confirmar"), QStringLiteral("bajaTusJuegos"),
                 QStringLiteral("hazClicEnCartasMesa"));
    // Melds that failed the check return their cards to the hand, so what remains on the table is
    // what confirming will lay down.
    levantarInvalidos();
}

void CongaBaza::habilitarColocar()
{
    // A drag under way has to be settled before the cards change from dragging to clicking.
    if (_cartaDRAG)
        reacomodarCartas();
    TURNO_COLOCAR = true;
    fondoJuegosPropios()->setVisible(false);
    entrarEnFase(QStringLiteral("Pasar"), QStringLiteral("colocaCartas"),
                 QStringLiteral("hazClicCartasJuego"));
    deshabilitarArrastrarCarta();
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        // Placing picks by clicks: a double-click is two of them, never a discard.
        dejarDeEscucharArrastre(c);
        QPointer<CartaJuego> carta = c;
        c->addEventListener(
            E::MOUSE_DOWN, this,
            [this, carta](const platform::Event&) {
                if (carta)
                    clickCarta(carta);
            },
            platform::Hold::Weak, CLAVE_SELECCION);
        c->setHandCursor(true);
    }
    // Cards may be placed on the melds of any seat, the user's own included, so the whole matrix
    // is bound.
    for (int p = 1; p < CANT_PUESTOS; ++p)
        for (JuegoBuraco* j : _matrizJuegos[p])
            for (const QPointer<CartaJuego>& c : j->cartas())
                if (c)
                    escucharColocar(c);
}

void CongaBaza::escucharColocar(CartaJuego* c)
{
    QPointer<CartaJuego> carta = c;
    // Without mouse input the card would never raise the press bound below.
    c->setMouseEnabled(true);
    c->addEventListener(
        E::MOUSE_DOWN, this,
        [this, carta](const platform::Event&) {
            if (carta)
                clickCartaJuego(carta);
        },
        platform::Hold::Weak, CLAVE_COLOCAR);
}

// Takes back both kinds of listener that habilitarColocar adds: placing on the meld cards and
// selection on the hand cards. It does not bind the hand for dragging again.
void CongaBaza::deshabilitarColocar()
{
    for (int p = 1; p < CANT_PUESTOS; ++p)
        for (JuegoBuraco* j : _matrizJuegos[p])
            for (const QPointer<CartaJuego>& c : j->cartas())
                if (c)
                    c->removeEventListener(E::MOUSE_DOWN, this, CLAVE_COLOCAR);
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c)
            c->removeEventListener(E::MOUSE_DOWN, this, CLAVE_SELECCION);
}

void CongaBaza::clickCartaJuego(CartaJuego* carta)
{
    // Placing takes two steps: select hand cards, then press a meld card. With nothing selected
    // the press has no meaning.
    const QList<Carta> seleccion = cartasSeleccionadas();
    if (seleccion.isEmpty())
        return;
    // Finds the meld that holds the pressed card. Just the request is sent, with the meld's number
    // and the selected cards; nothing moves until avisoColocar runs.
    for (int p = 1; p < CANT_PUESTOS; ++p)
        for (JuegoBuraco* j : _matrizJuegos[p])
            if (j->cartas().contains(QPointer<CartaJuego>(carta))) {
                if (CongaScene* s = congaGameDelegate())
                    s->mesaConga_enviarColocar(j->numero(), CongaNetMsg::aCampos(seleccion));
                return;
            }
}

void CongaBaza::clickBotonPasar()
{
    // Must come before the sending loop, which does not look at isValid. With two valid melds and
    // one invalid, the invalid one is lifted, two laying-down requests go out, and the pass
    // follows them.
    levantarInvalidos();
    mesaAuxiliar()->setVisible(false);
    CongaScene* s = congaGameDelegate();
    if (!TURNO_COLOCAR && s)
        for (JuegoBuraco* j : juegosDe(1))
            s->mesaConga_enviarBajarJuego(camposJuego(j->numero(), modelos(j->cartas())));
    // The pass goes last, after the melds it confirms.
    if (s)
        s->mesaConga_enviarPeticion(QString(CongaNetMsg::PARAM_PASAR));
    // Deletion is deferred because the button may still be handling the click that led here.
    if (botonPasarConga_)
        botonPasarConga_->deleteLater();
    // The guarded pointer would go on pointing at the button until the deferred deletion happens,
    // so it is cleared by hand.
    botonPasarConga_ = nullptr;
    deseleccionarCartasSinColor();
}

void CongaBaza::avisoColocar(Jugador* coloca, Jugador* dueno, int numero, const QList<Carta>& cartas,
                             const QList<bool>& nuevas)
{
    // Two seats matter here: the owner's says which meld changes, the placer's says where the new
    // cards come from.
    const int puestoDueno = indiceDe(dueno);
    if (puestoDueno < 1 || puestoDueno >= CANT_PUESTOS) {
        qCDebug(lcMesa) << "placing on a meld of a player without a seat in the matrix:" << numero;
        return;
    }
    const int puestoColoca = indiceDe(coloca);
    if (JuegoBuraco* juego = obtenerJuegoMatriz(puestoDueno, numero)) {
        // Copied by value, since the meld's own list is cleared just below and the old cards are
        // needed for reuse and for the final clean-up.
        const QList<QPointer<CartaJuego>> antes = juego->cartas();
        // The first old card's place is the start for cards whose origin is unknown.
        const QPointF sitio = !antes.isEmpty() && antes.first() ? antes.first()->pos() : QPointF();
        juego->limpiar();
        juego->cartasMutables().clear();
        bool deLaMano = false;
        // The meld is rebuilt in the order of the list received. With four cards and flags false,
        // false, false, true, the first three reuse their sprites and the fourth comes from the
        // hand or from the placer's seat.
        for (int i = 0; i < std::min<int>(cartas.size(), LimitesMano::MAX_CARTAS); ++i) {
            const Carta& carta = cartas[i];
            CartaJuego* c = nullptr;
            // A flag list shorter than the card list is accepted: cards past its end count as old
            // ones.
            if (i < nuevas.size() && nuevas[i]) {
                if (puestoColoca == 1 && (c = getCarta(carta))) {
                    meterEnJuego(c, juego);
                    platform::Tween::to(c, ms(ANIM_CARTA), {.tintStrength = 0.0});
                    deLaMano = true;
                    // meterEnJuego has already added the card, so the shared code below would add
                    // it a second time. Its size is set by the layout at the end.
                    continue;
                }
                c = nuevaCarta(&carta);
                c->setPos(puestoColoca == 1 ? fondoJuegosPropios()->pos()
                                            : puntoAsiento(puestoColoca).value_or(sitio));
            } else if (!(c = recuperarCartaViejaJuego(antes, carta))) {
                // The server's list is the meld: a card it names that the meld lacks is shown.
                c = nuevaCarta(&carta);
                c->setPos(sitio);
            }
            c->setWidth(ANCHO_CARTA_JUEGO);
            c->setHeight(ALTO_CARTA_JUEGO);
            juego->agregarCarta(c);
        }
        // A sprite the server's list no longer holds leaves the table.
        for (const QPointer<CartaJuego>& a : antes)
            if (a && !juego->cartas().contains(a))
                a->deleteLater();
        // The hand closes its gaps only if it gave up a card, and two seconds later, so the
        // placing is seen first.
        if (deLaMano)
            platform::Services::scheduler().callLater(
                DESPLIEGUE_COLOCAR_MS, [this] { desplegarCartasConAnimacion(false, false); }, diferidos_);
    }
    // Without animar the cards still glide to their places, but all start together.
    desplegarJuegosMatriz(puestoDueno, false);
}

// ---- the matrix on the table ----

bool CongaBaza::zonaDe(int puesto, Zona* zona) const
{
    // False means that the seat has no share of the table, either because there is no table or
    // because the seat does not fit its size; desplegarJuegosMatriz then uses the fixed anchors.
    const LayoutJuegoGral* marco = layoutGral();
    const Mesa* mesa = marco ? marco->mesa() : nullptr;
    if (!mesa)
        return false;
    // Seat 2 faces the user, 4 is on the left and 3 on the right: each seat's share of the top
    // of the table lies on its own side.
    const int n = mesa->maxJugadores();
    // With three seats the top is split at (20 + 742) / 2 = 381. With four, the shares run from 20
    // to 220, 220 to 560 and 560 to 742.
    const double i = IZQUIERDA_ZONAS, d = DERECHA_ZONAS;
    if (n == 2 && puesto == 2)
        *zona = {i, d};
    else if (n == 3 && (puesto == 4 || puesto == 3))
        *zona = puesto == 4 ? Zona{i, (i + d) / 2} : Zona{(i + d) / 2, d};
    else if (n == 4 && puesto >= 2 && puesto <= 4)
        *zona = puesto == 4 ? Zona{i, 220} : puesto == 2 ? Zona{220, 560} : Zona{560, d};
    else
        return false;
    return true;
}

QList<QRectF> CongaBaza::estorbosFranjas() const
{
    // An empty list from the base is passed on as it is, without the places added below.
    QList<QRectF> r = BazaPropiaParticularJuego::estorbosFranjas();
    if (r.isEmpty())
        return r;
    // The widget's places, shown or not: the spots and buttons come and go with the turns.
    if (mazoConga_)
        for (const char* n : {"pila", "cantMazo", "pozo", "pozoCortar", "bolsaPozo", "moneda1", "moneda2",
                              "pozoApuesta", "botonRobar", "botonPasar"})
            if (View* v = mazoConga_->child(QLatin1String(n)))
                r << v->mapRectToItem(this, v->bounds());
    // Unlike the widget's places, this button counts as an obstacle only while it is shown.
    if (botonPasarConga_ && botonPasarConga_->isVisible())
        r << botonPasarConga_->bounds(this);
    return r;
}

void CongaBaza::desplegarJuegosMatriz(int puesto, bool animar)
{
    if (puesto < 1 || puesto >= CANT_PUESTOS)
        return;
    const int animMs = ms(getAnimTime());
    const platform::ViewTween tamanio{.width = double(ANCHO_CARTA_JUEGO), .height = double(ALTO_CARTA_JUEGO)};
    QList<JuegoBuraco*>& juegos = _matrizJuegos[puesto];
    // Cards deleted elsewhere leave null entries. They must go before the stacking and before the
    // user's layout, which both use the cards without a check, and they would also widen a meld by
    // a step.
    for (JuegoBuraco* j : juegos)
        j->cartasMutables().removeAll(QPointer<CartaJuego>());
    alFrenteEnOrden(juegos);
    // The delay is one second per meld and 0.05 s per card: the third card of the second meld has
    // i = 1 and j = 2 and starts after 1100 ms.
    const auto mover = [&](CartaJuego* c, double x, double y, int i, int j) {
        platform::ViewTween t = tamanio;
        t.x = x;
        t.y = y;
        t.rotation = 0.0;
        platform::TweenOptions o;
        o.delayMs = animar ? ms(ESCALONADO_CARTA * j + i) : 0;
        platform::Tween::to(c, animMs, t, o);
    };
    Zona zona;
    // The user's own melds never use a share of the table; they are centred in their area further
    // down.
    if (puesto != 1 && zonaDe(puesto, &zona)) {
        // Row by row through the seat's share, each meld where nothing stands; past the last
        // row a meld stays on it.
        const QList<QRectF> estorbos = estorbosFranjas();
        // The shares and rows are in stage coordinates while the cards are children of the hand.
        // This offset is added to both axes to turn one into the other.
        const QPointF origen = mapFromScene(QPointF(0, 0));
        QList<double> filas;
        for (double y = Y_PRIMERA_FILA; y + ALTO_CARTA_JUEGO <= Y_FIN_FILAS;
             y += ALTO_CARTA_JUEGO + ENTRE_FILAS_ZONA)
            filas << y + origen.y();
        // Guarantees one row, so that filas[f] below is valid even if no full row fits.
        if (filas.isEmpty())
            filas << Y_PRIMERA_FILA + origen.y();
        const double izquierda = zona.izquierda + origen.x(), derecha = zona.derecha + origen.x();
        int f = 0;
        double x = izquierda;
        for (int i = 0; i < juegos.size(); ++i) {
            const QList<QPointer<CartaJuego>>& cartas = juegos[i]->cartas();
            // An empty meld still counts as one card wide; the max keeps the step count from going
            // below zero.
            const double ancho = PASO_CARTA * std::max<qsizetype>(cartas.size() - 1, 0) + ANCHO_CARTA_JUEGO;
            double libre = FilaFranja(filas[f], filas[f] + ALTO_CARTA_JUEGO, estorbos).libre(x, 0, ancho);
            // Moves down while the meld would pass the right edge, starting each row at the left.
            // The row index never goes back, so a narrow later meld does not fill a gap in an
            // earlier row.
            while (libre + ancho > derecha && f + 1 < filas.size()) {
                ++f;
                x = izquierda;
                libre = FilaFranja(filas[f], filas[f] + ALTO_CARTA_JUEGO, estorbos).libre(x, 0, ancho);
            }
            x = libre;
            int j = 0;
            for (const QPointer<CartaJuego>& c : cartas) {
                if (c)
                    mover(c, x, filas[f], i, j);
                x += PASO_CARTA;
                ++j;
            }
            // After the card loop x is already one step past the last card, so the next meld
            // starts at least 17 + 45 = 62 from that card's left edge.
            x += ENTRE_JUEGOS_H;
        }
        return;
    }
    if (puesto != 1) {
        // The fallback for seats without a share. With orientation v each meld gets its own row
        // under the anchor; otherwise the melds follow each other on one row.
        const Posicion ancla = posicionesJuegos(puesto);
        double x = ancla.x;
        double y = ancla.y;
        for (int i = 0; i < juegos.size(); ++i) {
            int j = 0;
            for (const QPointer<CartaJuego>& c : juegos[i]->cartas()) {
                if (c)
                    mover(c, x, y, i, j);
                x += PASO_CARTA;
                ++j;
            }
            if (ancla.orientacion == u'v') {
                x = ancla.x;
                y += ALTO_CARTA_JUEGO + ENTRE_FILAS_V;
            } else {
                x += ENTRE_JUEGOS_H;
            }
        }
        return;
    }
    int total = 0;
    for (JuegoBuraco* j : juegos)
        total += int(j->cartas().size());
    const QRectF area = areaJuegosPropios();
    // Two melds of three and four cards give 34 + 17 * 7 = 153. The last card's full width is not
    // part of the sum, just its step.
    const double ancho =
        ENTRE_JUEGOS_PROPIOS * std::max<qsizetype>(juegos.size() - 1, 0) + PASO_CARTA * total;
    // Cut to whole pixels, so the cards do not end at fractional positions.
    double x = std::trunc(area.x() + (area.width() - ancho) / 2);
    const double y = std::trunc(area.y() + area.height() / 2 + BAJA_PROPIOS);
    for (JuegoBuraco* juego : juegos) {
        const double inicio = x;
        for (const QPointer<CartaJuego>& c : juego->cartas()) {
            platform::ViewTween t = tamanio;
            t.x = x;
            t.y = y;
            t.rotation = 0.0;
            platform::Tween::to(c, animMs, t);
            x += PASO_CARTA;
        }
        // Only melds that have a label and cards are handled; the label is placed from inicio, the
        // left edge of the first card.
        if (MembreteBuraco* m = juego->membrete(); m && !juego->cartas().isEmpty()) {
            m->setPos(inicio - 6, y - 17);
            // The width the cards move to, not the one they have half-way there.
            const double w = ANCHO_CARTA_JUEGO;
            // Centres the text by an estimate of 8 per letter. For three cards and a five-letter
            // label, x - inicio is 51, and the text starts at (51 + w - 6 - 40) / 2.
            m->etiqueta()->setX((x - inicio + w - 6 - ANCHO_LETRA_MEMBRETE * m->texto().size()) / 2);
            m->setAnchoFondo(x - inicio + w - 15);
            platform::TweenOptions o;
            // The label starts to fade in when the cards have arrived: the delay equals their
            // travel time.
            o.delayMs = animMs;
            platform::Tween::to(m, animMs, {.alpha = 1.0}, o);
        }
        x += ENTRE_JUEGOS_PROPIOS;
    }
}

QRectF CongaBaza::areaJuegosPropios() const
{
    // The area's drawn box, shown or not: the placing phase hides it, and a hidden view has no
    // bounds to centre on.
    const View* area = fondoJuegosPropios();
    const View* fondo = area->child(QStringLiteral("fondo"));
    // Without the background child the box is empty and sits at the area's own position, so the
    // melds centre on that point.
    const QRectF r = fondo ? fondo->contentRect().translated(fondo->pos()) : QRectF();
    // The child's box is in the area's unscaled coordinates, so its offset and size are multiplied
    // by the area's scale before the area's position is added.
    return QRectF(area->x() + r.x() * area->scaleX(), area->y() + r.y() * area->scaleY(),
                  r.width() * area->scaleX(), r.height() * area->scaleY());
}

// ---- the cut ----

void CongaBaza::habilitarCortar()
{
    // Shows the cut spot and binds its click, which leads to clickPozoCortar.
    View* spot = mazoConga()->pozoCortar();
    spot->setVisible(true);
    spot->setHandCursor(true);
    // Without a key: the disabling removes every listener of the hand's on the spot.
    spot->addEventListener(E::CLICK, this, [this](const platform::Event&) { clickPozoCortar(); });
}

void CongaBaza::clickPozoCortar()
{
    // A cut needs exactly one locked card: more than one brings an error message, none is ignored.
    const QList<CartaJuego*> bloqueadas = cartasBloqueadas();
    if (bloqueadas.size() > 1) {
        if (LayoutJuegoGral* marco = layoutGral())
            marco->mensajeError(Idioma::getError(QStringLiteral("masCartaSeleccionada")));
        return;
    }
    if (bloqueadas.size() == 1) {
        // The card has to be picked first, because enviarCortar and textoCorte take the cut card
        // from _cartaDRAG.
        pickCardForDrag(bloqueadas.first());
        enviarCortar();
    }
}

QString CongaBaza::textoCorte() const
{
    // Without a picked card there is nothing to cut with, and the text is empty.
    if (!_cartaDRAG || !_cartaDRAG->carta())
        return {};
    QList<QList<Carta>> juegos;
    for (JuegoBuraco* j : _matrizJuegos[1])
        juegos.append(modelos(j->cartas()));
    QList<Carta> mano;
    // The picked card may still be in the hand list; it is left out here because it is passed on
    // its own.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c && c != _cartaDRAG && c->carta())
            mano.append(*c->carta());
    return CongaNetMsg::textoCorte(*_cartaDRAG->carta(), juegos, mano);
}

void CongaBaza::enviarCortar()
{
    if (!_cartaDRAG || !_cartaDRAG->carta())
        return;
    // Remembered because the card may no longer be the picked one when cortaUsuario runs.
    cartaCorte_ = *_cartaDRAG->carta();
    // Built before the release below, while _cartaDRAG still names the cut card.
    const QString texto = textoCorte();
    if (CongaScene* s = congaGameDelegate())
        s->mesaConga_enviarCortar(texto);
    // With private melds the card waits in the hand; without, it stays on the pointer.
    if (!_matrizJuegos[1].isEmpty())
        releaseCardAt();
}

void CongaBaza::cortaUsuario()
{
    mesaAuxiliar()->setVisible(false);
    canDrag_ = false;
    // A card still on the pointer goes back to the hand first, so that it can be found there like
    // any other.
    if (CartaJuego* c = _cartaDRAG) {
        dejarDeEscucharArrastre(c);
        quitarEscuchaSoltar();
        releaseCardAt();
    }
    // Returns the cards of the user's private melds to the hand and clears the other seats' melds.
    // It runs before the lookup, which searches the hand.
    limpiarJuegos();
    // The card the request named, wherever the hand now holds it.
    CartaJuego* corte = cartaCorte_ ? getCarta(*cartaCorte_) : nullptr;
    // If the remembered card is not found, the index of the last pick is used, provided it still
    // lies inside the list.
    if (!corte && _cartaDRAG_ID >= 0 && _cartaDRAG_ID < listaCartasMano.size())
        corte = listaCartasMano[_cartaDRAG_ID];
    // Cleared on both outcomes, so that a later cut cannot take this round's card.
    cartaCorte_.reset();
    if (!corte) {
        qCDebug(lcMesa) << "the user's cut names no card of the hand";
        return;
    }
    // The card now belongs to the pile's list and must no longer be laid out or dragged with the
    // hand.
    listaCartasMano.removeAll(QPointer<CartaJuego>(corte));
    dejarDeEscucharArrastre(corte);
    corte->mostrarReversoFlip(CORTE_PASO_MS / 1000.0);
    MazoConga* mazo = mazoConga();
    mazo->agregarAListaPozo(corte);
    volarAlCorte(corte, mazo->pos() + mazo->pozoCortar()->pos() + CORTE_DESVIO_USUARIO,
                 QSizeF(corte->width(), corte->height()) * CORTE_ESCALA);
}

void CongaBaza::cortaJugador(Jugador* jugador)
{
    // Cards in melds that failed the check go back to the user's hand when another player cuts.
    levantarInvalidos();
    const std::optional<QPointF> origen = puntoAsiento(indiceDe(jugador));
    if (origen) {
        // Created without a model, as this method is given no card to show.
        CartaJuego* c = nuevaCarta(nullptr);
        c->setPos(*origen);
        c->setMouseEnabled(false);
        cartaCortarAux_ = c;
        MazoConga* mazo = mazoConga();
        volarAlCorte(c, mazo->pos() + mazo->pozoCortar()->pos() + CORTE_DESVIO_JUGADOR,
                     QSizeF(c->width(), c->height()) * CORTE_ESCALA);
        mazo->agregarAListaPozo(c);
    } else {
        qCDebug(lcMesa) << "a cut from a player without a seat in the matrix";
    }
    // Runs even if the cutter has no seat: the cut ends the user's drag in either case.
    if (_cartaDRAG) {
        quitarEscuchaSoltar();
        releaseCardAt();
        desplegarCartasConAnimacion(false, true);
    }
}

// Three steps of 500 ms, chained by delays: up to 500 the card flies to the spot, up to 1000 it
// grows to the given size, and up to 1500 it shrinks to the size of the widget's own card.
// Changing CORTE_PASO_MS shifts all three together.
void CongaBaza::volarAlCorte(CartaJuego* c, const QPointF& destino, const QSizeF& grande)
{
    c->setName(NOMBRE_CARTA_CORTE);
    c->bringToFront();
    platform::Tween::to(c, CORTE_PASO_MS, {.x = destino.x(), .y = destino.y()});
    platform::TweenOptions crecer;
    crecer.delayMs = CORTE_PASO_MS;
    platform::Tween::to(c, CORTE_PASO_MS, {.width = grande.width(), .height = grande.height()}, crecer);
    const CartaJuego* marca = mazoConga()->carta();
    platform::TweenOptions achicar;
    achicar.delayMs = 2 * CORTE_PASO_MS;
    achicar.ease = platform::Ease::QuartInOut;
    platform::Tween::to(c, CORTE_PASO_MS, {.width = marca->width(), .height = marca->height()}, achicar);
}

// With -1 every seat is cleared, otherwise just the given one; a number outside 1 to 4 matches no
// seat and changes nothing.
void CongaBaza::limpiarJuegos(int puesto)
{
    for (int p = 1; p < CANT_PUESTOS; ++p) {
        if (puesto != -1 && p != puesto)
            continue;
        for (JuegoBuraco* juego : _matrizJuegos[p]) {
            juego->limpiar();
            juego->setMembrete({}, nullptr);
            juego->removeEventListener(QString::fromLatin1(JuegoBuraco::CLICK), this, CLAVE_EN_JUEGO);
            for (const QPointer<CartaJuego>& c : juego->cartas()) {
                if (!c)
                    continue;
                c->removeEventListener(E::MOUSE_DOWN, this, CLAVE_COLOCAR);
                // Another seat's cards are not the user's: they leave the table.
                if (p == 1) {
                    // The user's cards go back to the hand list if admitir accepts them. Unlike in
                    // levantarJuego, they are not bound for dragging here.
                    if (admitir(c))
                        listaCartasMano.append(c);
                } else
                    c->deleteLater();
            }
            // Emptied before the deferred deletion, so the meld holds no cards that now belong to
            // the hand or are about to be deleted.
            juego->cartasMutables().clear();
            juego->deleteLater();
        }
        // The matrix holds plain pointers, so the row must be emptied before the melds are really
        // deleted.
        _matrizJuegos[p].clear();
    }
}
