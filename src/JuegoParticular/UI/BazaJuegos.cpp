// The own hand's melds: exposing, placing, selecting, rollbacks and the two bands.
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/FilaFranja.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/LimitesMano.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "config/Configuracion.h"
#include "platform/StackOrder.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <cmath>

using platform::View;

namespace {

// These keys tell apart the MOUSE_DOWN listeners a card gets in its different places. A listener
// must be removed under the key it was added with, or the card keeps answering clicks as if it
// were still in its old place.
const QByteArray CLAVE_JUEGO("juego");
const QByteArray CLAVE_POZO("pozo");

struct Banda {
    double y1, y2, ye1, ye2, anchoLetra;
};
constexpr Banda BANDA_PROPIA{-154, -97, -169, -112, 8};
constexpr Banda BANDA_AJENA{-375, -317, -389, -332, 7};
constexpr double X_BANDA = -28;
constexpr double PASO_CARTA = 15;
constexpr double ENTRE_JUEGOS = 30;
// Decides only when a side leaves its first row for the second. The second row has no limit of its
// own.
constexpr double LIMITE_BANDA = 650;
constexpr int ENSANCHE_MEMBRETE_MS = 500;

// Where the cards of another seat start their flight to the table. Seat 1 and unknown seats get
// the fallback point, which both callers set to the deck's position.
QPointF puntoAsiento(int puesto, const QPointF& otro)
{
    switch (puesto) {
    case 2:
        return {300, -642.6};
    case 3:
        return {850, -292.6};
    case 4:
        return {-160, -292.6};
    default:
        return otro;
    }
}

// Null when the number is not on that side, which exponerJuego takes as leave to create the meld.
// With a repeated number the last one would win.
JuegoBuraco* buscarPorNumero(const QList<JuegoBuraco*>& lista, int numero)
{
    JuegoBuraco* r = nullptr;
    for (JuegoBuraco* j : lista)
        if (j->numero() == numero)
            r = j;
    return r;
}

} // namespace

void BazaPropiaParticularJuego::escucharComoCartaJuego(CartaJuego* c)
{
    // The card can be deleted by a rollback or by borrarJuegos, so the listener holds a guarded
    // pointer and tests it before use.
    QPointer<CartaJuego> carta = c;
    c->setMouseEnabled(true);
    c->setHandCursor(true);
    c->addEventListener(
        platform::ViewEvents::MOUSE_DOWN, this,
        [this, carta](const platform::Event&) {
            if (carta)
                clickCartaJuego(carta);
        },
        platform::Hold::Weak, CLAVE_JUEGO);
    agregarListenersCartaJuego(c);
}

// The type indexes this table and the one in getTextoLargoMembrete, so their orders must stay in
// step; getTextoCortoMembrete follows the same numbering. Types -1 and 6 get no label in
// desplegarJuegos, so white and "Error" are left for other values out of range.
QColor BazaPropiaParticularJuego::getColorMembrete(int tipo) const
{
    static const QRgb colores[] = {0x0565C4, 0x04AD4C, 0x6D6D6D, 0xFF9100, 0x57167D, 0xE5105D};
    return tipo >= 0 && tipo <= 5 ? QColor(colores[tipo]) : QColor(0xFFFFFF);
}

QString BazaPropiaParticularJuego::getTextoLargoMembrete(int tipo) const
{
    static const char* claves[] = {"canastaLimpia",    "canastaSemiReal", "canastaSucia",
                                   "canastaComodines", "escalera14",      "escalera13"};
    return tipo >= 0 && tipo <= 5 ? Idioma::getEtiqueta(QLatin1String(claves[tipo]))
                                  : QStringLiteral("Error");
}

QString BazaPropiaParticularJuego::getTextoCortoMembrete(int tipo) const
{
    static const char* claves[] = {"limpia", "semireal", "sucia", "Comodines"};
    if (tipo == 4)
        return QStringLiteral("14");
    if (tipo == 5)
        return QStringLiteral("13");
    if (tipo < 0 || tipo > 3)
        return QStringLiteral("Error");
    const QStringList palabras =
        Idioma::getEtiqueta(QLatin1String(claves[tipo])).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The second word tells the kinds apart when the label has at least two: "Canasta limpia"
    // would give "limpia". A single word is used as it is, and an empty label gives an empty text.
    return palabras.size() >= 2 ? palabras[1] : palabras.value(0);
}

// Only asks: with three or more cards selected the delegate gets the request, and the table stays
// as it is until exponerJuego is called. One or two cards show the error at once, and none does
// nothing.
void BazaPropiaParticularJuego::clickJuegosPropios()
{
    const QList<Carta> cartas = cartasSeleccionadas();
    if (cartas.size() >= 3) {
        if (RumyMesaDelegate* d = rumyDelegate())
            d->rumyMesa_exponerJuego(cartas);
    } else if (!cartas.isEmpty()) {
        if (LayoutJuegoGral* marco = layoutGral())
            marco->mensajeError(Idioma::getEtiqueta(QStringLiteral("juegoNoValido")));
    }
}

// The number of the selected meld, or -1 for none. clickCartaJuego clears every own meld before it
// selects one, so the first hit is enough.
int BazaPropiaParticularJuego::juegoSeleccionado() const
{
    for (JuegoBuraco* j : listaJuegosPropios)
        if (j->seleccionado())
            return j->numero();
    return -1;
}

// A click on a meld's card has two meanings. With hand cards selected it asks to place them in
// that meld; with none it selects or deselects the meld, if the rules allow it.
void BazaPropiaParticularJuego::clickCartaJuego(CartaJuego* carta)
{
    JuegoBuraco* juego = nullptr;
    for (JuegoBuraco* j : listaJuegosPropios)
        if (j->contiene(carta))
            juego = j;
    const QList<Carta> seleccion = cartasSeleccionadas();
    if (!seleccion.isEmpty()) {
        if (juego)
            if (RumyMesaDelegate* d = rumyDelegate())
                d->rumyMesa_colocarCartas(juego->numero(), seleccion);
        // Returns even when the card belongs to no own meld, so a click never changes the meld
        // selection while hand cards are selected.
        return;
    }
    ReglasManoRumy* r = rumyRules();
    if (!r || !r->seleccinarJuegoPropio())
        return;
    // Read before the loop clears the flags: a click on the meld already selected must leave none
    // selected instead of selecting it again.
    const bool elegir = juego && !juego->seleccionado();
    for (JuegoBuraco* j : listaJuegosPropios)
        j->setSeleccionado(false);
    if (elegir)
        juego->setSeleccionado(true);
}

// Puts a new meld on its side of the table. The team's melds, the partner's included, go to
// listaJuegosPropios and the rest to listaJuegosAjenos. Without a player it only deselects the
// hand.
void BazaPropiaParticularJuego::exponerJuego(Jugador* jugador, int numero, int tipo,
                                             const QList<Carta>& cartas)
{
    if (!jugador) {
        deseleccionarCartasSinColor();
        return;
    }
    ReglasManoRumy* r = rumyRules();
    const int puesto = puestoDe(jugador);
    const bool propio = puesto == 1;
    const bool equipo = esDelEquipo(jugador);
    QList<JuegoBuraco*>& lado = equipo ? listaJuegosPropios : listaJuegosAjenos;
    // A number already on that side is not built again, so a repeated call adds no second set of
    // sprites. The sound still plays.
    if (!buscarPorNumero(lado, numero)) {
        auto* juego = new JuegoBuraco(numero, tipo);
        const QPointF origen = cartaMazo_->pos();
        bool quitadasDeMano = false;
        for (const Carta& carta : cartas.mid(0, LimitesMano::MAX_CARTAS)) {
            // The user's own cards move from the hand with the sprite they already have, so it
            // must leave listaCartasMano and lose its hand listener. Other seats' cards, and own
            // ones not found in the hand, get a new sprite that starts at the seat or the deck.
            CartaJuego* c = propio ? getCarta(carta) : nullptr;
            if (c) {
                listaCartasMano.removeAll(QPointer<CartaJuego>(c));
                quitadasDeMano = true;
                c->bringToFront();
                c->setVisible(true);
                c->setSeleccionada(false);
                dejarDeEscucharComoCartaMano(c);
            } else {
                c = nuevaCarta(&carta);
                c->agregarSombraCarta();
                c->setPos(puntoAsiento(puesto, origen));
            }
            // Cards of the whole team's melds take clicks, as the user may add to the partner's
            // melds too. Opponents' cards ignore the mouse.
            if (equipo)
                escucharComoCartaJuego(c);
            else
                c->setMouseEnabled(false);
            juego->agregarCarta(c);
            c->setJuego(nullptr);
        }
        if (quitadasDeMano)
            desplegarCartasConAnimacion();
        // The list's order is the order on the table, so a meld under the red three rule goes in
        // front and is drawn at the left end of the first row.
        if (r && !cartas.isEmpty() && r->aplicaRegla3Rojo(cartas.first()))
            lado.prepend(juego);
        else
            lado.append(juego);
        desplegarJuegos(equipo ? 1 : 2);
    }
    if (r)
        sonar(r->getSonidoExponerJuego());
}

// Rebuilds a meld from the full list of its cards, in the order given. nuevas runs parallel to
// cartas and marks those just added; an index past its end counts as not new. A number unknown on
// that side changes nothing.
void BazaPropiaParticularJuego::colocarCartasEnJuego(Jugador* jugador, int numero, int tipo,
                                                     const QList<Carta>& cartas, const QList<bool>& nuevas)
{
    const bool equipo = esDelEquipo(jugador);
    const int puesto = puestoDe(jugador);
    JuegoBuraco* juego = buscarPorNumero(equipo ? listaJuegosPropios : listaJuegosAjenos, numero);
    if (!juego)
        return;
    // A copy, because the meld's own list is emptied next and the cards that stay are looked up
    // here by their value.
    const Cartas antes = juego->cartas();
    juego->limpiar();
    juego->cartasMutables().clear();
    juego->setTipo(tipo);
    bool quitadasDeMano = false;
    for (int i = 0; i < std::min<int>(cartas.size(), LimitesMano::MAX_CARTAS); ++i) {
        const Carta& carta = cartas[i];
        CartaJuego* c = nullptr;
        if (i < nuevas.size() && nuevas[i]) {
            // A new card of the user is looked for in the hand, then in the pile, and only then
            // created at the deck. Skipping a step would leave the same card on screen twice.
            if (puesto == 1) {
                if ((c = getCarta(carta))) {
                    listaCartasMano.removeAll(QPointer<CartaJuego>(c));
                    quitadasDeMano = true;
                    dejarDeEscucharComoCartaMano(c);
                } else {
                    for (const QPointer<CartaJuego>& p : listaCartasPozo)
                        if (p && p->equalsModel(&carta)) {
                            c = p;
                            break;
                        }
                    if (c) {
                        listaCartasPozo.removeAll(QPointer<CartaJuego>(c));
                        // Without this a click on the card would run both the pile's handler and
                        // the meld's.
                        c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_POZO);
                    } else {
                        c = nuevaCarta(&carta);
                        c->setPos(cartaMazo_->pos());
                        // The new sprite starts with the deck's size as well as its place, and
                        // desplegarJuegos then animates both to those of a meld card.
                        c->setWidth(cartaMazo_->width());
                        c->setHeight(cartaMazo_->height());
                    }
                }
                c->bringToFront();
                c->setVisible(true);
                escucharComoCartaJuego(c);
            } else {
                c = nuevaCarta(&carta);
                c->agregarSombraCarta();
                c->setPos(puntoAsiento(puesto, cartaMazo_->pos()));
                if (jugador == JUGADOR_EQUIPO)
                    escucharComoCartaJuego(c);
                else
                    c->setMouseEnabled(false);
            }
        } else {
            for (const QPointer<CartaJuego>& a : antes)
                if (a && a->equalsModel(&carta)) {
                    c = a;
                    break;
                }
            // A card marked as old that the meld did not hold is skipped, so the meld can end up
            // with fewer sprites than cartas has entries.
            if (!c)
                continue;
        }
        juego->agregarCarta(c);
    }
    if (quitadasDeMano)
        desplegarCartasConAnimacion();
    desplegarJuegos(equipo ? 1 : 2);
    if (ReglasManoRumy* r = rumyRules())
        sonar(r->getSonidoColocarCarta());
}

// Takes back a meld. The user's own cards return to the hand, while those of the partner or an
// opponent are deleted, since their sprites exist only on the table. A text that is not a whole
// number only deselects the hand.
void BazaPropiaParticularJuego::avisoRollback(Jugador* jugador, const QString& numeroTexto)
{
    deseleccionarCartasSinColor();
    bool ok = false;
    const int numero = numeroTexto.trimmed().toInt(&ok);
    if (!ok)
        return;
    if (esDelEquipo(jugador)) {
        JuegoBuraco* juego = buscarPorNumero(listaJuegosPropios, numero);
        if (!juego)
            return;
        const bool propio = puestoDe(jugador) == 1;
        juego->limpiar();
        for (const QPointer<CartaJuego>& c : juego->cartas()) {
            if (!c)
                continue;
            if (propio) {
                // The meld listener goes before the hand listener is added; with both, one click
                // in the hand would also count as a click on a meld.
                c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_JUEGO);
                if (!admitir(c))
                    continue;
                listaCartasMano.append(c);
                escucharComoCartaMano(c);
            } else {
                delete c.data();
            }
        }
        desplegarCartasConAnimacion();
        juego->setMembrete({}, nullptr);
        // The list holds plain pointers, so the meld has to leave it before it is deleted.
        listaJuegosPropios.removeAll(juego);
        delete juego;
        if (LayoutJuegoGral* marco = layoutGral())
            marco->mensajeError(Idioma::getEtiqueta(QStringLiteral("noSumaPuntosSuficientes")));
        return;
    }
    JuegoBuraco* juego = buscarPorNumero(listaJuegosAjenos, numero);
    if (!juego)
        return;
    for (const QPointer<CartaJuego>& c : juego->cartas())
        delete c.data();
    juego->setMembrete({}, nullptr);
    listaJuegosAjenos.removeAll(juego);
    delete juego;
}

void BazaPropiaParticularJuego::avisoPuntajeActualMano(int propios, int ajenos)
{
    fondoJuegosPropios_->setPuntaje(propios);
    fondoJuegosAjenos_->setPuntaje(ajenos);
}

// True when a card needs no move: no animation running, upright, untinted, and at the given place
// and meld size within 1e-6. A card still in flight counts as not at rest, so desplegarJuegos
// sends it to its new target.
bool BazaPropiaParticularJuego::quietaEn(const CartaJuego* c, double x, double y) const
{
    const auto igual = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    if (platform::Tween::isTweening(c) || !igual(c->x(), x) || !igual(c->y(), y) || c->rotationDeg() != 0 ||
        c->tintStrength() > 0)
        return false;
    // Width and height from one measure of the card: with a table of melds this runs for every card.
    const QSizeF tamanio = c->mapRectToParent(c->bounds()).size();
    return igual(tamanio.width(), ANCHO_CARTA_JUEGO) && igual(tamanio.height(), ALTO_CARTA_JUEGO);
}

// Lowers the bands and the views between them to a new total offset, not by a further step. Going
// from 10 to 25 moves the pile, deck and button by 15, while the bands' backgrounds are set afresh
// from their constants. The melds follow the next time desplegarJuegos runs, as it reads
// bajadaFranjas_.
void BazaPropiaParticularJuego::setBajadaFranjas(double bajada)
{
    const double dy = bajada - bajadaFranjas_;
    bajadaFranjas_ = bajada;
    const auto bajar = [dy](View* v) {
        if (v)
            v->setY(v->y() + dy);
    };
    // Each band's box from its labels' top to its second row's cards; the user's band shows its
    // points on its second row's label line, clear of a side seat's plate at four seats.
    if (fondoJuegosAjenos_)
        fondoJuegosAjenos_->setY(BANDA_AJENA.ye1 - 2 + bajada);
    if (fondoJuegosPropios_)
        fondoJuegosPropios_->setY(BANDA_PROPIA.ye1 - 2 + bajada);
    bajar(fondoPozo_);
    bajar(cartaPozo_);
    bajar(campoPozo_);
    bajar(flecha_);
    bajar(botonPasar_);
    bajar(cartaMazo_);
    for (CartaJuego* m : cartaMuerto_)
        bajar(m);
}

// The rectangles that the melds must keep clear of, in this view's coordinates. The minimum's
// label counts only while visible.
QList<QRectF> BazaPropiaParticularJuego::estorbosFranjas() const
{
    // Out of a table frame the bands keep the artwork's rows as they are.
    if (!layoutGral() || !area())
        return {};
    QList<QRectF> r = area()->estorbosFranjas(this);
    if (etiquetaBajadaMinima_ && etiquetaBajadaMinima_->isVisible())
        r << etiquetaBajadaMinima_->bounds(this);
    return r;
}

// Returns the obstacles for one side's melds after placing that side's points among them. It has
// to run before the melds are laid out, because the points' own box joins the list. With no
// obstacles, or a band that is missing, hidden or transparent, the points stay where they are.
QList<QRectF> BazaPropiaParticularJuego::prepararFranja(int lado, double yEtiqueta, double yCartas)
{
    QList<QRectF> estorbos = estorbosFranjas();
    JuegosMesa* fondo = lado == 1 ? fondoJuegosPropios_ : fondoJuegosAjenos_;
    if (estorbos.isEmpty() || !fondo || !fondo->isVisible() || fondo->alpha() <= 0)
        return estorbos;
    // Among the seats and badges, the band's points go on its first row's label line, at its
    // right end, left of whatever stands there; the melds then keep clear of them too.
    platform::TextField* t = fondo->txtPuntos();
    const FilaFranja fila(yEtiqueta, yCartas + ALTO_CARTA_JUEGO, estorbos);
    // The right end matches the furthest meld the first row accepts: if its cards' steps end at
    // 650, the last card starts at 635 and reaches 635 plus a card's width.
    const double fin = fila.libreHasta(LIMITE_BANDA + ANCHO_CARTA_JUEGO - PASO_CARTA, t->width());
    // The text is a child of the band, so the point is converted from this view's coordinates to
    // the band's.
    t->setPos(fondo->mapFromItem(this, QPointF(fin - t->width(), yEtiqueta)));
    estorbos << t->bounds(this);
    return estorbos;
}

// Lays out all the melds of one side, 1 for the team and any other value for the opponents, from
// left to right over two rows. Call it after any change to that side's list; cards already in
// place are left alone, so repeating it is cheap.
void BazaPropiaParticularJuego::desplegarJuegos(int lado)
{
    const bool propios = lado == 1;
    const Banda& b = propios ? BANDA_PROPIA : BANDA_AJENA;
    QList<JuegoBuraco*>& lista = propios ? listaJuegosPropios : listaJuegosAjenos;
    const double dy = bajadaFranjas_;
    // A meld reaches 7 left of its first card (its label) and a card and a step past its last.
    const QList<QRectF> estorbos = prepararFranja(lado, b.ye1 + dy, b.y1 + dy);
    const FilaFranja filas[2] = {FilaFranja(b.ye1 + dy, b.y1 + dy + ALTO_CARTA_JUEGO, estorbos),
                                 FilaFranja(b.ye2 + dy, b.y2 + dy + ALTO_CARTA_JUEGO, estorbos)};
    const auto libre = [&](bool fila2, double x, int n) {
        // n cards overlap in steps of 15, so three of them reach 30 plus one card's width from the
        // first card's left edge.
        return filas[fila2 ? 1 : 0].libre(x, 7, PASO_CARTA * (n - 1) + ANCHO_CARTA_JUEGO);
    };
    double x = X_BANDA;
    bool fila2 = false;
    // Back to front: each meld's cards left to right, then its label. Only what stands out of
    // that order is raised: a new meld at the end raises nothing.
    QList<platform::View*> orden;
    for (JuegoBuraco* juego : lista) {
        // Sprites deleted elsewhere leave null entries; they go before n is counted, or the meld
        // would keep gaps and a label too wide.
        if (propios)
            juego->cartasMutables().removeAll(QPointer<CartaJuego>());
        const int n = int(juego->cartas().size());
        x = libre(fila2, x, n);
        // Seven cards from x = 540 end their steps at 645 and stay; from 560 they reach 665, past
        // 650, and the meld starts the second row. The row never changes back, so later melds
        // follow there even if they are short enough for the first.
        if (!fila2 && x + PASO_CARTA * n > LIMITE_BANDA) {
            fila2 = true;
            x = libre(fila2, X_BANDA, n);
        }
        const double y = (fila2 ? b.y2 : b.y1) + dy;
        const double x0 = x;
        for (const QPointer<CartaJuego>& c : juego->cartas()) {
            if (c && !quietaEn(c, x, y)) {
                platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS,
                                    {.x = x,
                                     .y = y,
                                     .rotation = 0.0,
                                     .width = double(ANCHO_CARTA_JUEGO),
                                     .height = double(ALTO_CARTA_JUEGO)});
                c->clearTint();
            }
            orden.append(c);
            x += PASO_CARTA;
        }
        x += ENTRE_JUEGOS;
        const int tipo = juego->tipo();
        // These two types carry no label. x has already moved on to the next meld, so leaving here
        // costs no spacing.
        if (tipo == -1 || tipo == 6)
            continue;
        // The label is made once and fades in; later layouts reuse it and update its text, colour,
        // width and place.
        if (!juego->membrete()) {
            juego->setMembrete(getTextoLargoMembrete(tipo), this);
            platform::Tween::to(juego->membrete(), ENSANCHE_MEMBRETE_MS, {.alpha = 1.0});
        }
        MembreteBuraco* m = juego->membrete();
        orden.append(m);
        const QString texto = getTextoLargoMembrete(tipo);
        m->setTexto(texto);
        juego->setMembreteColor(getColorMembrete(tipo));
        // Seven cards give 7 * 15 + 23 = 128, measured from the label's left edge, which lies 7
        // before the first card.
        const double ancho = n * PASO_CARTA + 23;
        // The label can be deleted with its meld while the widening still runs, so the callback
        // checks a guarded pointer.
        QPointer<MembreteBuraco> mp = m;
        // A label already at its width (nothing was widening it) needs no move.
        if (m->anchoFondo() != ancho || platform::Tween::isTweening(m))
            platform::Tween::run(m, ENSANCHE_MEMBRETE_MS, m->anchoFondo(), ancho, [mp](double w) {
                if (mp)
                    mp->setAnchoFondo(w);
            });
        m->setPos(x0 - 7, (fila2 ? b.ye2 : b.ye1) + dy);
        // A text longer than its meld starts at the label's left edge instead of before it.
        m->etiqueta()->setX(
            std::max(3.0, ((n - 1) * PASO_CARTA + ANCHO_CARTA_JUEGO - texto.size() * b.anchoLetra) / 2));
    }
    platform::stackInOrder(orden);
}

// Removes the melds of both sides with their labels and card sprites. The lists are cleared only
// after their loop, and must be, since they would otherwise keep pointers to deleted melds.
void BazaPropiaParticularJuego::borrarJuegos()
{
    for (QList<JuegoBuraco*>* lista : {&listaJuegosPropios, &listaJuegosAjenos}) {
        for (JuegoBuraco* j : *lista) {
            j->setMembrete({}, nullptr);
            for (const QPointer<CartaJuego>& c : j->cartas())
                delete c.data();
            delete j;
        }
        lista->clear();
    }
}
