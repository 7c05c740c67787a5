/*
 * Shows the player's hand with its deck, piles and buttons, and turns clicks into selections,
 * sorts and calls on the table delegate. The hand is listaCartasMano, a list of guarded pointers
 * whose entries become empty when a sprite is deleted, so loops test the entries or filter the
 * list first. Deals and draws append hidden sprites and lay them at their final places; a timer
 * chain, pasoReparto or pasoRobo, then reveals one per step by flying it from the deck or a pile
 * to where it already stood. The chains rest on shared counters and timer ids, which reset clears
 * together with the sprites. componenteCreado has to run after construction, as it adds piles 3
 * and 4 and the clicks on the pile.
 */
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"

#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/LimitesMano.h"
#include "JuegoParticular/UI/OpcionesTween.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/scenes/MesaScene.h"
#include "model/Mesa.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QLoggingCategory>
#include <QPainter>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcMano, "cardclient.mano")

using platform::View;
using platform::ViewTween;

const QColor BazaPropiaParticularJuego::COLOR_DESHABILITADA(0, 0, 0);

namespace {

const QByteArray CLAVE_MANO("mano");
const QByteArray CLAVE_MANO_DOBLE("manoDoble");
const QByteArray CLAVE_JUEGO("juego");
const QByteArray CLAVE_POZO("pozo");

// Suit order for sorting: C, then P, D and T. With conEspanolas, E, O and B share the ranks of P,
// D and T; without it they fall through to 0, as does an unknown or empty suit, and so tie with C.
int rangoPalo(const QString& palo, bool conEspanolas)
{
    if (palo == QLatin1String("C"))
        return 0;
    if (palo == QLatin1String("P") || (conEspanolas && palo == QLatin1String("E")))
        return 1;
    if (palo == QLatin1String("D") || (conEspanolas && palo == QLatin1String("O")))
        return 2;
    if (palo == QLatin1String("T") || (conEspanolas && palo == QLatin1String("B")))
        return 3;
    return 0;
}

// A value that is not a whole number counts as 0 and therefore sorts before 1.
int valorDe(const CartaJuego* c)
{
    bool ok = false;
    const int v = c->valor().toInt(&ok);
    return ok ? v : 0;
}

// -1, 0 or 1 as a is below, equal to or above b. Compared, never subtracted: a difference of two
// values the server wrote can overflow, and a comparator must keep its order for any two.
int comparar(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// An empty entry sorts after every card.
int vacioAlFinal(const CartaJuego* a, const CartaJuego* b)
{
    if (!a || !a->carta())
        return (!b || !b->carta()) ? 0 : 1;
    if (!b || !b->carta())
        return -1;
    // 2 lies outside the comparator's -1 to 1 and means that both entries hold a card, so the
    // caller must go on to compare them.
    return 2;
}

} // namespace

BazaPropiaParticularJuego::BazaPropiaParticularJuego(View* parent)
    : View(QStringLiteral("bazaPropia"), parent)
{
    // Has to come first: the lines below use the sprites and buttons it creates.
    construirArte();
    for (View* v : {static_cast<View*>(cartaMazo_), static_cast<View*>(cartaPozo_), flecha_, muestra_,
                    etiquetaMuestra_})
        v->setVisible(false);
    // The order of this list is the sound numbering used by sonar: 0 to 5 are reparteCarta1 to 6,
    // and 6 to 9 are reparteFicha1 to 4.
    for (int i = 1; i <= 6; ++i)
        sonidoRepartir_ << QStringLiteral("reparteCarta%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        sonidoRepartir_ << QStringLiteral("reparteFicha%1").arg(i);

    botonPasar_ =
        new BotonComun(QStringLiteral("botonPasar"), {100, 30}, EstiloBoton::Secundario, false, this);
    botonPasar_->setPos(fondoPozo_->x() + 1.5 * fondoPozo_->width(), fondoPozo_->y());
    botonPasar_->setVisible(false);
    for (View* b : {botonOrdenarColor_, botonOrdenarNumero_}) {
        b->setHandCursor(true);
        b->addEventListener(platform::ViewEvents::MOUSE_OVER, this, [this, b](const platform::Event&) {
            b->setTint(COLOR_DESHABILITADA, AMOUNT_SOMBRA_CARTA_DESENFOQUE);
        });
        b->addEventListener(platform::ViewEvents::MOUSE_OUT, this,
                            [b](const platform::Event&) { b->clearTint(); });
    }
    setupOrderBtns();
    Idioma::registrar(this, [this] { etiquetar(); });
    etiquetar();
}

// The timers are cancelled because their callbacks use this object. The games are kept as raw
// pointers in the two lists, which own them, so they are deleted here.
BazaPropiaParticularJuego::~BazaPropiaParticularJuego()
{
    cancelarPasos();
    qDeleteAll(listaJuegosPropios);
    qDeleteAll(listaJuegosAjenos);
}

void BazaPropiaParticularJuego::pintarFlecha(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath f;
    // The tip ends at (0, 4), the lower edge of the 28 by 28 box given to setPainter, so the
    // view's own origin lies 4 above the point of the arrow.
    f.moveTo(-6, -24);
    f.lineTo(6, -24);
    f.lineTo(6, -10);
    f.lineTo(13, -10);
    f.lineTo(0, 4);
    f.lineTo(-13, -10);
    f.lineTo(-6, -10);
    f.closeSubpath();
    p.setPen(QPen(QColor(0x7A, 0x46, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xC2, 0x2E));
    p.drawPath(f);
}

// ---- the artwork ----

void BazaPropiaParticularJuego::construirArte()
{
    fondoJuegosAjenos_ = new JuegosMesa(QStringLiteral("fondoJuegosAjenos"), {680, 128}, this);
    fondoJuegosAjenos_->setPos(-40, -400);
    fondoJuegosPropios_ = new JuegosMesa(QStringLiteral("fondoJuegosPropios"), {680, 128}, this);
    fondoJuegosPropios_->setPos(-40, -180);

    fondoPozo_ = new View(QStringLiteral("fondoPozo"), this);
    // Drawn once as art: a dashed outline stroked anew for each repainted piece of the table would
    // not keep its dashes in step.
    ArteUI::pintar(fondoPozo_, QRectF(0, 0, 200, 86), QStringLiteral("BazaPropia.fondoPozo"),
                   [](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(QPen(QColor(255, 255, 255, 60), 1.2, Qt::DashLine));
                       p.setBrush(QColor(0, 0, 0, 35));
                       p.drawRoundedRect(QRectF(0.5, 0.5, 199, 85), 9, 9);
                   });
    fondoPozo_->setPos(200, -262);
    cartaPozo_ = CartaJuego::deLaFamilia();
    cartaPozo_->setName(QStringLiteral("cartaPozo"));
    addChild(cartaPozo_);
    cartaPozo_->setPos(210, -258);
    cartaPozo_->setWidth(48);
    cartaPozo_->setHeight(78);
    campoPozo_ = new platform::TextField(QStringLiteral("campoPozo"), this);
    campoPozo_->setFontSize(12);
    campoPozo_->setTextColor(Qt::white);
    campoPozo_->setSize(40, 20);
    campoPozo_->setPos(158, -236);
    campoPozo_->setAlign(Qt::AlignRight);
    campoPozo_->setMouseEnabled(false);

    flecha_ = new View(QStringLiteral("flecha"), this);
    flecha_->setPainter(QRectF(-14, -24, 28, 28), &BazaPropiaParticularJuego::pintarFlecha);
    flecha_->setPos(234, -262);
    flecha_->setMouseEnabled(false);

    // Piles 1 and 2 are made here and stored at index n - 1; componenteCreado derives piles 3 and
    // 4 from their position, tilt and scale.
    const QPointF muertos[2] = {{440, -255}, {448, -250}};
    for (int i = 0; i < 2; ++i) {
        CartaJuego* m = CartaJuego::deLaFamilia();
        m->setName(QStringLiteral("cartaMuerto%1").arg(i + 1));
        addChild(m);
        m->setPos(muertos[i]);
        m->setScaleXY(0.6);
        m->setRotationDeg(i == 0 ? -4 : 6);
        m->setMouseEnabled(false);
        cartaMuerto_[i] = m;
    }

    // Even while hidden, this sprite supplies the geometry for the animations: deals and draws
    // start at its position and tilt, and reset sends the melded cards back to it.
    cartaMazo_ = CartaJuego::deLaFamilia();
    cartaMazo_->setName(QStringLiteral("cartaMazo"));
    addChild(cartaMazo_);
    cartaMazo_->setPos(60, -240);
    cartaMazo_->setRotationDeg(-13);
    cartaMazo_->setWidth(48);
    cartaMazo_->setHeight(78);

    botonOrdenarColor_ = botonOrden(QStringLiteral("botonOrdenarColor"), QStringLiteral("♠♥"), 640);
    botonOrdenarNumero_ = botonOrden(QStringLiteral("botonOrdenarNumero"), QStringLiteral("1-9"), 640);
    botonOrdenarNumero_->setY(60);

    etiquetaBajadaMinima_ = new platform::TextField(QStringLiteral("etiquetaBajadaMinima"), this);
    etiquetaBajadaMinima_->setFontSize(12);
    etiquetaBajadaMinima_->setTextColor(QColor(0xFF, 0xE0, 0x8A));
    etiquetaBajadaMinima_->setSize(200, 20);
    etiquetaBajadaMinima_->setPos(10, -26);
    etiquetaBajadaMinima_->setMouseEnabled(false);

    muestra_ = CartaJuego::deLaFamilia();
    muestra_->setName(QStringLiteral("muestra"));
    addChild(muestra_);
    muestra_->setPos(-70, 12);
    etiquetaMuestra_ = new platform::TextField(QStringLiteral("etiquetaMuestra"), this);
    // The user's trick counter ("marcadorTrick") is the table frame's to add.
    auto* cortar = new View(QStringLiteral("botonCortar"), this);
    cortar->setVisible(false);
}

View* BazaPropiaParticularJuego::botonOrden(const QString& nombre, const QString& letra, double x)
{
    // Two looks: the gold button of the card tables and "mburako", an ivory tile edged in violet.
    const auto pintor = [letra](QColor arriba, QColor abajo, QColor borde, QColor tinta) {
        // The inner lambda copies its colours and letter, so it remains valid after botonOrden has
        // returned.
        return [=](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, 0, 44);
            g.setColorAt(0, arriba);
            g.setColorAt(1, abajo);
            p.setPen(QPen(borde, 1.2));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(1, 1, 42, 42), 9, 9);
            QFont f = p.font();
            f.setPixelSize(15);
            f.setBold(true);
            p.setFont(f);
            p.setPen(tinta);
            p.drawText(QRectF(0, 0, 44, 44), Qt::AlignCenter, letra);
        };
    };
    auto* b = new View(nombre, this);
    const QRectF caja(0, 0, 44, 44);
    // The letter and the look are both part of the key, which gives the two buttons and their two
    // looks four separate keys.
    const QString clave = QStringLiteral("BazaPropia.botonOrden.") + letra;
    ArteUI::estado(b, QStringLiteral("normal"), caja, clave + QStringLiteral(".normal"),
                   pintor(QColor(0xFF, 0xD8, 0x6A), QColor(0xE0, 0x8E, 0x14), QColor(0x7A, 0x46, 0x00),
                          QColor(0x3A, 0x24, 0x05)));
    ArteUI::estado(b, QStringLiteral("mburako"), caja, clave + QStringLiteral(".mburako"),
                   pintor(QColor(0xFF, 0xFB, 0xF0), QColor(0xE8, 0xDF, 0xC8), QColor(0x58, 0x16, 0x7D),
                          QColor(0x58, 0x16, 0x7D)));
    b->setPos(x, 10);
    return b;
}

// Pile numbers run from 1 to 4. The result is null outside that range and also for piles 3 and 4
// before componenteCreado, so callers looping over all four must test it.
CartaJuego* BazaPropiaParticularJuego::cartaMuerto(int n) const
{
    return n >= 1 && n <= 4 ? cartaMuerto_[n - 1] : nullptr;
}

// ---- neighbours ----

LayoutParticularJuego* BazaPropiaParticularJuego::area() const
{
    return qobject_cast<LayoutParticularJuego*>(parentView());
}

LayoutJuegoGral* BazaPropiaParticularJuego::layoutGral() const
{
    LayoutParticularJuego* a = area();
    return a ? a->layoutGral() : nullptr;
}

ReglasManoRumy* BazaPropiaParticularJuego::rumyRules() const
{
    return ReglasManoRumy::activas();
}

RumyMesaDelegate* BazaPropiaParticularJuego::rumyDelegate() const
{
    LayoutParticularJuego* a = area();
    return a ? a->rumyDelegate() : nullptr;
}

int BazaPropiaParticularJuego::puestoDe(Jugador* jugador) const
{
    LayoutParticularJuego* a = area();
    return a ? a->puestoDe(jugador) : 0;
}

// Seat 1 is the player. Seat 2 is a partner just at a table for four; at a table for two the same
// seat is the opponent.
bool BazaPropiaParticularJuego::esDelEquipo(Jugador* jugador) const
{
    const int p = puestoDe(jugador);
    if (p == 1)
        return true;
    LayoutParticularJuego* a = area();
    const bool deCuatro = a && a->mesa() && a->mesa()->maxJugadores() == 4;
    return deCuatro && p == 2;
}

// ---- sounds, rows and sizes ----

QString BazaPropiaParticularJuego::getSonido(int indice) const
{
    // An index outside the list gives an empty name, which sonar treats as silence, so the rules
    // may return such a number for no sound.
    return indice >= 0 && indice < sonidoRepartir_.size() ? sonidoRepartir_[indice] : QString();
}

void BazaPropiaParticularJuego::sonar(int indice)
{
    if (!Configuracion::SONIDO_ON())
        return;
    const QString nombre = getSonido(indice);
    if (!nombre.isEmpty())
        platform::Services::sound().play(nombre);
}

// Heights of the rows from top to bottom. Up to three full rows use fixed places; beyond that,
// rows are added above at steps of 31. With 10 cards a row and 35 in hand, extra is (35 - 30 + 9)
// / 10 = 1, and the rows are -12, 19, 50 and 81.
QList<int> BazaPropiaParticularJuego::POS_Y_FILA() const
{
    const int porFila = std::max(1, CANT_CARTAS_LINEA());
    const int n = int(listaCartasMano.size());
    if (n <= 3 * porFila)
        return {12, 50, 81};
    QList<int> filas{19, 50, 81};
    const int extra = (n - 3 * porFila + porFila - 1) / porFila;
    for (int i = 0; i < extra; ++i)
        filas.prepend(filas.first() - 31);
    return filas;
}

int BazaPropiaParticularJuego::getDXFila(int cartasEnFila) const
{
    // Centres a short row by moving its start half the width of the missing cards. With 10 places
    // 40 apart and 6 cards, that is 4 * 40 / 2 = 80.
    return POS_X_INICIAL() + (CANT_CARTAS_LINEA() - cartasEnFila) * DISTANCIA_CARTAS() / 2;
}

// Gives the place of card indice in a hand of total cards. With 10 per row and 23 cards, index 21
// falls in row 2, which holds 3 cards, at column 1. The row heights come from the size of
// listaCartasMano, so total should be that same size, as in both layout methods.
QPointF BazaPropiaParticularJuego::posicionCarta(int indice, int total) const
{
    const int porFila = std::max(1, CANT_CARTAS_LINEA());
    const QList<int> filas = POS_Y_FILA();
    const int fila = indice / porFila;
    const int enFila = std::min(porFila, total - fila * porFila);
    // Should the index lie past the known rows, the card goes on the lowest one instead of reading
    // outside the list.
    const int y = fila < filas.size() ? filas[fila] : filas.last();
    return QPointF(getDXFila(enFila) + (indice % porFila) * DISTANCIA_CARTAS(), y);
}

double BazaPropiaParticularJuego::CenterX() const
{
    return fondoPozo_->x();
}

double BazaPropiaParticularJuego::CenterY() const
{
    return fondoPozo_->y();
}

// The new sizes apply from the next layout or animation; cards already on the table are not
// resized here. The sample card is made anew and takes over the name, place, scale, tilt and
// visibility of the old one.
void BazaPropiaParticularJuego::setupCarta(int anchoJuego, int altoJuego, int anchoMano, int altoMano)
{
    ANCHO_CARTA_JUEGO = anchoJuego;
    ALTO_CARTA_JUEGO = altoJuego;
    ANCHO_CARTA = anchoMano;
    ALTO_CARTA = altoMano;
    CartaJuego* nueva = CartaJuego::deLaFamilia();
    nueva->setName(QStringLiteral("muestra"));
    nueva->setPos(muestra_->pos());
    nueva->setScaleX(muestra_->scaleX());
    nueva->setScaleY(muestra_->scaleY());
    nueva->setRotationDeg(muestra_->rotationDeg());
    nueva->setVisible(muestra_->isVisible());
    // Inserted at the old sprite's index, so the new one keeps its place in the stacking order;
    // the old one must still be a child at this point.
    addChildAt(nueva, childIndex(muestra_));
    delete muestra_;
    muestra_ = nueva;
}

// Swaps the sprite of pile n for a fresh one with the same geometry and visibility. The old sprite
// is deleted, so a plain pointer to it must not be kept across this call. Returns null if there is
// no such pile.
CartaJuego* BazaPropiaParticularJuego::reemplazarMarcadorMuerto(int n)
{
    if (n < 1 || n > 4 || !cartaMuerto_[n - 1])
        return nullptr;
    CartaJuego* vieja = cartaMuerto_[n - 1];
    CartaJuego* nueva = CartaJuego::deLaFamilia();
    nueva->setName(vieja->name());
    nueva->setPos(vieja->pos());
    nueva->setScaleX(vieja->scaleX());
    nueva->setScaleY(vieja->scaleY());
    nueva->setRotationDeg(vieja->rotationDeg());
    nueva->setMouseEnabled(false);
    nueva->setVisible(vieja->isVisible());
    addChildAt(nueva, childIndex(vieja));
    cartaMuerto_[n - 1] = nueva;
    delete vieja;
    return nueva;
}

// These values are read when a tint is next applied; cards already tinted keep their look until
// then.
void BazaPropiaParticularJuego::setupFX(const QColor& seleccion, double sombra, double fuerzaSeleccion)
{
    COLOR_CARTA_SELECCIONADA = seleccion;
    AMOUNT_SOMBRA_CARTA_DESENFOQUE = sombra;
    AMOUNT_COLOR_CARTA_SELECCIONADA = fuerzaSeleccion;
}

// ---- lifecycle and labels ----

void BazaPropiaParticularJuego::componenteCreado()
{
    if (!creado_) {
        creado_ = true;
        fondoJuegosPropios_->setHandCursor(true);
        fondoJuegosPropios_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                              [this](const platform::Event&) { clickJuegosPropios(); });
        fondoPozo_->setHandCursor(true);
        fondoPozo_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                     [this](const platform::Event&) { clickPozo(); });
        // Piles 3 and 4 beside the artwork's two, just below the pass button.
        for (int i = 0; i < 2; ++i) {
            CartaJuego* base = cartaMuerto_[i];
            CartaJuego* m = CartaJuego::deLaFamilia();
            m->setName(QStringLiteral("cartaMuerto%1").arg(i + 3));
            addChildAt(m, childIndex(botonPasar_));
            m->setPos(base->x() + separacionPies_ * cartaMuerto_[0]->width(), base->y());
            m->setRotationDeg(base->rotationDeg());
            m->setScaleX(base->scaleX());
            m->setScaleY(base->scaleY());
            m->setMouseEnabled(false);
            cartaMuerto_[i + 2] = m;
        }
        ReglasManoRumy* reglas = rumyRules();
        if (reglas && reglas->cantMuertos() == 4)
            std::swap(cartaMuerto_[1], cartaMuerto_[2]);
    }
    etiquetaBajadaMinima_->setVisible(false);
    for (CartaJuego* m : cartaMuerto_)
        if (m)
            m->setVisible(false);
    cartaMazo_->setVisible(false);
    setupCarta(35, 55, 65, 106);
    setupFX(QColor(0xFF, 0xA2, 0x1A), 0.4, 0.5);
}

void BazaPropiaParticularJuego::etiquetar()
{
    escribirBajadaMinima();
    botonPasar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("pasar")));
}

// Shows just the minimum while no points are laid, and points over minimum after that: a minimum
// of 75 reads 75 at first and 30/75 once 30 points are down.
void BazaPropiaParticularJuego::escribirBajadaMinima()
{
    QString texto = Idioma::getEtiqueta(QStringLiteral("bajadaMinima")) + QStringLiteral(": ");
    if (ptosCartas < 1)
        texto += QString::number(bajada);
    else
        texto += QStringLiteral("%1/%2").arg(ptosCartas).arg(bajada);
    etiquetaBajadaMinima_->setText(texto);
}

void BazaPropiaParticularJuego::avisoBajadaMinima(int puntos, int minimo)
{
    // A minimum of 0 or less hides the label but leaves the stored numbers as they were.
    if (minimo <= 0) {
        etiquetaBajadaMinima_->setVisible(false);
        return;
    }
    ptosCartas = puntos;
    bajada = minimo;
    escribirBajadaMinima();
    etiquetaBajadaMinima_->setVisible(true);
}

// The number kept here also decides which opponents receive cards in the deal animation. The
// player at seat 2 is stored as partner when there are more than two players. Both lists of games
// are deleted at once, without the flight that reset gives their cards.
void BazaPropiaParticularJuego::avisoListaJugadores(int cantidad)
{
    CANT_JUGADORES = cantidad;
    JUGADOR_EQUIPO = nullptr;
    if (cantidad > 2)
        if (LayoutJuegoGral* marco = layoutGral())
            if (PuestoJugador* p = marco->getPuestoAt(2))
                JUGADOR_EQUIPO = p->jugador();
    qDeleteAll(listaJuegosPropios);
    qDeleteAll(listaJuegosAjenos);
    listaJuegosPropios.clear();
    listaJuegosAjenos.clear();
}

// ---- sorting ----

int BazaPropiaParticularJuego::ordenarColor(const CartaJuego* a, const CartaJuego* b)
{
    if (const int v = vacioAlFinal(a, b); v != 2)
        return v;
    if (const int p = comparar(rangoPalo(a->palo(), true), rangoPalo(b->palo(), true)))
        return p;
    return comparar(valorDe(a), valorDe(b));
}

// Orders by value first. The suit is ranked without E, O and B, so such cards of one value tie and
// keep the order they had in the hand.
int BazaPropiaParticularJuego::ordenarNumerico(const CartaJuego* a, const CartaJuego* b)
{
    if (const int v = vacioAlFinal(a, b); v != 2)
        return v;
    if (const int n = comparar(valorDe(a), valorDe(b)))
        return n;
    return comparar(rangoPalo(a->palo(), false), rangoPalo(b->palo(), false));
}

int BazaPropiaParticularJuego::ordenarDefault(const CartaJuego* a, const CartaJuego* b) const
{
    return ordenarNumerico(a, b);
}

// Locked cards keep their order at the front, and the rest is sorted behind them. An empty
// criterion repeats the last one chosen, and any name other than COLOR or NUMERICO uses
// ordenarDefault. Sorting also drops the current selection.
void BazaPropiaParticularJuego::ordenarCartas(const QString& criterioDado, bool animar)
{
    Cartas bloqueadas, resto;
    // An empty entry goes to resto, where the comparators move it to the end.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        (c && c->isLocked() ? bloqueadas : resto).append(c);
    const QString criterio = criterioDado.isEmpty() ? ultimoCriterio_ : criterioDado;
    deseleccionarCartasSinColor();
    std::function<int(const CartaJuego*, const CartaJuego*)> cmp;
    if (criterio == QLatin1String("COLOR"))
        cmp = ordenarColor;
    else if (criterio == QLatin1String("NUMERICO"))
        cmp = ordenarNumerico;
    else
        cmp = [this](const CartaJuego* a, const CartaJuego* b) { return ordenarDefault(a, b); };
    // Stable, so that cards comparing equal do not change places each time the hand is sorted
    // again.
    std::stable_sort(resto.begin(), resto.end(),
                     [&cmp](const QPointer<CartaJuego>& a, const QPointer<CartaJuego>& b) {
                         return cmp(a.data(), b.data()) < 0;
                     });
    listaCartasMano = bloqueadas + resto;
    if (animar)
        desplegarCartasConAnimacion(true);
    if (ReglasManoRumy* r = rumyRules())
        sonar(r->getSonidoOrdenarCartas());
}

void BazaPropiaParticularJuego::clickBotonOrdenarColor()
{
    ordenarCartas(QStringLiteral("COLOR"));
    // Remembered so that the delayed sort after a deal or a throw repeats the player's choice.
    ultimoCriterio_ = QStringLiteral("COLOR");
}

void BazaPropiaParticularJuego::clickBotonOrdenarNumerico()
{
    ordenarCartas(QStringLiteral("NUMERICO"));
    ultimoCriterio_ = QStringLiteral("NUMERICO");
}

void BazaPropiaParticularJuego::setupOrderBtns()
{
    botonOrdenarColor_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                         [this](const platform::Event&) { clickBotonOrdenarColor(); });
    botonOrdenarNumero_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                          [this](const platform::Event&) { clickBotonOrdenarNumerico(); });
    botonOrdenarColor_->setVisible(true);
    botonOrdenarNumero_->setVisible(true);
}

// Each call restarts the wait, so a burst of changes ends in one sort, run ESPERA_ORDENAR_MS after
// the last of them.
void BazaPropiaParticularJuego::debounceOrdenarCartas()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(orden_);
    orden_ = reloj.callLater(
        LimitesMano::ESPERA_ORDENAR_MS,
        [this] {
            // The id is spent once the callback runs; zero marks that nothing is pending.
            orden_ = 0;
            ordenarCartas();
        },
        this);
}

// ---- reset ----

void BazaPropiaParticularJuego::cancelarPasos()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    for (platform::TimerId* t :
         {&reparto_, &robo_, &roboExtra_, &orden_, &despliegue_, &limpiezaReparto_, &pozo_}) {
        reloj.cancel(*t);
        *t = 0;
    }
}

// Returns the table to its state before a deal. Hand, pile and flying sprites are deleted at once,
// while the cards of the laid games fly back to the deck first.
void BazaPropiaParticularJuego::reset()
{
    // Pending deal, reveal, sort, layout and pile steps go with the sprites they would touch.
    cancelarPasos();
    CANT_CARTAS_REPARTIR = contadorCartasRepartidas = 0;
    CANT_CARTAS_ROBADAS_MAZO = contCartasRobadasRepartidas = 0;
    for (CartaJuego* m : cartaMuerto_)
        if (m)
            m->setVisible(false);
    // Runs before the hand is emptied, and also takes away the pass button and its handler.
    deshabilitarTirarCarta();
    for (Cartas* lista : {&listaCartasMano, &listaCartasAnimar, &listaCartasPozo}) {
        for (const QPointer<CartaJuego>& c : *lista)
            delete c.data();
        lista->clear();
    }
    // Read once, as every returning card shrinks and turns to the deck's exact geometry.
    const QPointF mazo = cartaMazo_->pos();
    const double ancho = cartaMazo_->width(), alto = cartaMazo_->height(), giro = cartaMazo_->rotationDeg();
    for (QList<JuegoBuraco*>* lista : {&listaJuegosPropios, &listaJuegosAjenos}) {
        for (JuegoBuraco* j : *lista) {
            j->setMembrete({}, nullptr);
            for (const QPointer<CartaJuego>& c : j->cartas())
                if (c) {
                    // A card on its way back must not take clicks any more.
                    c->setMouseEnabled(false);
                    QPointer<CartaJuego> carta = c;
                    platform::Tween::to(
                        c, LimitesMano::ANIM_CARTA_MS,
                        {.x = mazo.x(), .y = mazo.y(), .rotation = giro, .width = ancho, .height = alto},
                        opcionesTween(platform::Ease::QuadOut, 0, [carta] { delete carta.data(); }));
                }
            // The game object goes immediately while its cards are still in flight; each card
            // deletes itself when it lands, through a guarded pointer.
            delete j;
        }
        lista->clear();
    }
    fondoJuegosPropios_->reset();
    fondoJuegosAjenos_->reset();
    // Neither COLOR nor NUMERICO, so the next hand starts out with ordenarDefault.
    ultimoCriterio_ = QStringLiteral("NINGUNO");
    ULTIMO_INDICE_CARTA_TIRADA = 0;
}

// ---- the hand: sprites, enabling, selection ----

CartaJuego* BazaPropiaParticularJuego::nuevaCarta(const Carta* carta)
{
    CartaJuego* c = CartaJuego::deLaFamilia();
    addChild(c);
    if (carta)
        c->valorCarta(carta);
    c->setMouseChildren(false);
    return c;
}

bool BazaPropiaParticularJuego::admitir(CartaJuego* c)
{
    if (!c)
        return false;
    // A sprite that can show a face is accepted. Any other is detached and deleted, so after a
    // false result the caller must not add it to a list.
    if (c->muestraCara())
        return true;
    qCDebug(lcMano) << "a card outside the deck left out of the hand:"
                    << (c->carta() ? c->carta()->toString().left(40) : QStringLiteral("none"));
    // Later, not at once: the caller may be walking a list that still holds it.
    c->removeFromParent();
    c->deleteLater();
    return false;
}

CartaJuego* BazaPropiaParticularJuego::nuevaCartaDelMazo(const Carta& carta)
{
    CartaJuego* c = nuevaCarta(&carta);
    return admitir(c) ? c : nullptr;
}

// The sprite joins the hand hidden. It appears when a deal or reveal step reaches it, or when a
// layout is asked to reveal; until then it holds its place in the row.
CartaJuego* BazaPropiaParticularJuego::nuevaCartaMano(const Carta& carta)
{
    CartaJuego* c = nuevaCartaDelMazo(carta);
    if (!c)
        return nullptr;
    c->setVisible(false);
    c->agregarSombraCarta();
    listaCartasMano.append(c);
    return c;
}

// The key names this handler so that it can later be removed on its own. The guarded pointer keeps
// a late event from reaching a deleted card.
void BazaPropiaParticularJuego::escucharClick(CartaJuego* c, const QByteArray& clave)
{
    QPointer<CartaJuego> carta = c;
    c->addEventListener(
        platform::ViewEvents::MOUSE_DOWN, this,
        [this, carta](const platform::Event&) {
            if (carta)
                clickCarta(carta);
        },
        platform::Hold::Weak, clave);
}

void BazaPropiaParticularJuego::escucharComoCartaMano(CartaJuego* c)
{
    escucharClick(c, CLAVE_MANO);
    QPointer<CartaJuego> carta = c;
    c->addEventListener(
        platform::ViewEvents::DOUBLE_CLICK, this,
        [this, carta](const platform::Event&) {
            if (carta)
                dobleClickCarta(carta);
        },
        platform::Hold::Weak, CLAVE_MANO_DOBLE);
    c->setDoubleClickEnabled(true);
    c->setMouseChildren(false);
    c->setHandCursor(true);
}

// Must use the same two keys as escucharComoCartaMano; with another key the handlers would remain
// on the card.
void BazaPropiaParticularJuego::dejarDeEscucharComoCartaMano(CartaJuego* c)
{
    c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this, CLAVE_MANO);
    c->removeEventListener(platform::ViewEvents::DOUBLE_CLICK, this, CLAVE_MANO_DOBLE);
    c->setDoubleClickEnabled(false);
    c->setHandCursor(false);
}

// The list passed in is not used: every card in the hand is enabled, whatever it holds. Selections
// of cards and of own games are cleared, and the shade left by deshabilitarTirarCarta fades out.
void BazaPropiaParticularJuego::habilitarCartas(const QList<Carta>&)
{
    for (JuegoBuraco* j : listaJuegosPropios)
        j->setSeleccionado(false);
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c)
            continue;
        escucharComoCartaMano(c);
        platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS, {.tintStrength = 0.0});
        c->setSeleccionada(false);
    }
}

void BazaPropiaParticularJuego::habilitarTirarCartas()
{
    habilitarCartas();
    flecha_->setVisible(false);
}

void BazaPropiaParticularJuego::clickCarta(CartaJuego* c)
{
    // The flag is flipped first, and the tint then follows its new value: full selection strength,
    // or 0 for no colour.
    c->setSeleccionada(!c->seleccionada());
    c->setTint(COLOR_CARTA_SELECCIONADA, c->seleccionada() ? AMOUNT_COLOR_CARTA_SELECCIONADA : 0.0);
}

// False without a configured user, and also when the setting is missing or holds anything other
// than "1".
bool BazaPropiaParticularJuego::dobleClick() const
{
    if (!Usuario::configurado())
        return false;
    const std::optional<QString> valor = Usuario::getMeta(QStringLiteral("dobleClick"));
    return valor && *valor == QLatin1String("1");
}

// Shortcut for selecting one card and clicking the pile. What follows is up to clickPozo: a throw,
// or a request to take the pile if the rules allow that at the moment.
void BazaPropiaParticularJuego::dobleClickCarta(CartaJuego* carta)
{
    if (Opciones::isApp() || !dobleClick())
        return;
    // The clicks that make up the double click have already toggled this card and others may be
    // selected, so the whole selection is cleared before this card alone is set.
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            c->setSeleccionada(false);
            c->clearTint();
        }
    carta->setSeleccionada(true);
    clickPozo();
}

void BazaPropiaParticularJuego::deseleccionarCartasSinColor()
{
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            c->setSeleccionada(false);
            c->setTint(COLOR_CARTA_SELECCIONADA, 0.0);
        }
}

void BazaPropiaParticularJuego::habilitarPasarTurno()
{
    botonPasar_->setVisible(true);
    // This handler has no key; deshabilitarTirarCarta removes it by event type and owner when it
    // hides the button.
    botonPasar_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                  [this](const platform::Event&) { pasarTurno(); });
}

void BazaPropiaParticularJuego::pasarTurno()
{
    ReglasManoRumy* r = rumyRules();
    // Checked again at the click, as the rules may have changed since the button was shown.
    if (!r || !r->puedePasarTurno)
        return;
    if (RumyMesaDelegate* d = rumyDelegate())
        d->rumyMesa_pasarTurno();
    // Hides the button straight away, so a second click cannot pass the turn twice.
    deshabilitarTirarCarta();
}

// Makes the hand inert: the pass button goes, the cards are shaded and their handlers come off.
// Deals, draws, throws and passes all end up here, and habilitarCartas is the way back.
void BazaPropiaParticularJuego::deshabilitarTirarCarta()
{
    botonPasar_->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this);
    botonPasar_->setVisible(false);
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c) {
            // The shade is taken over from a fade under way; a card on its way to its place goes on.
            platform::Tween::set(
                c, {.tintColor = COLOR_DESHABILITADA, .tintStrength = AMOUNT_SOMBRA_CARTA_DESENFOQUE});
            dejarDeEscucharComoCartaMano(c);
        }
}

// The selection is cleared whether the turn begins or ends. With activo false the handlers stay on
// the cards; taking those off is the job of deshabilitarTirarCarta.
void BazaPropiaParticularJuego::avisoTurnoJugador(bool activo)
{
    if (activo)
        habilitarCartas();
    deseleccionarCartasSinColor();
}

// Returns the first match in hand order, so of two equal cards the leftmost is found, and null
// when there is none.
CartaJuego* BazaPropiaParticularJuego::getCarta(const Carta& carta) const
{
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c && c->equalsModel(&carta))
            return c;
    return nullptr;
}

int BazaPropiaParticularJuego::getIndiceCartaArray(const CartaJuego* carta, const Cartas& lista)
{
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i] && lista[i]->equalsCarta(carta))
            return i;
    return -1;
}

// Returns copies in hand order, which stay valid even if the sprites are deleted while the caller
// works with them.
QList<Carta> BazaPropiaParticularJuego::cartasSeleccionadas() const
{
    QList<Carta> r;
    for (const QPointer<CartaJuego>& c : listaCartasMano)
        if (c && c->seleccionada() && c->carta())
            r.append(*c->carta());
    return r;
}

BazaPropiaParticularJuego::Cartas BazaPropiaParticularJuego::sinVacios(const Cartas& lista)
{
    Cartas r;
    for (const QPointer<CartaJuego>& c : lista)
        if (c)
            r.append(c);
    return r;
}

// ---- layout ----

void BazaPropiaParticularJuego::setCartaUp(CartaJuego* c)
{
    c->setWidth(ANCHO_CARTA);
    c->setHeight(ALTO_CARTA);
}

// Lays out the hand at once, without animation and including hidden cards. The deal and the foot
// rely on this, since their chains read the places set here as the ends of the flights.
void BazaPropiaParticularJuego::desplegarCartas()
{
    listaCartasMano = sinVacios(listaCartasMano);
    const int n = int(listaCartasMano.size());
    for (int i = 0; i < n; ++i) {
        CartaJuego* c = listaCartasMano[i];
        const QPointF p = posicionCarta(i, n);
        // A locked card stands LOCK_OFFSET higher than its row.
        ponerEnLugar(c, {p.x(), p.y() - (c->isLocked() ? CartaJuego::LOCK_OFFSET : 0)});
        // Done in list order, so each card overlaps the one before it.
        c->bringToFront();
    }
}

void BazaPropiaParticularJuego::ponerEnLugar(CartaJuego* c, const QPointF& lugar)
{
    // A move under way would carry the card back to its old place: it is taken over here.
    platform::Tween::set(
        c, {.x = lugar.x(), .y = lugar.y(), .width = double(ANCHO_CARTA), .height = double(ALTO_CARTA)});
}

// With debounce the layout waits, and each new call replaces the one pending; the value of revelar
// from the last call is the one that counts. Without it the layout runs now and a pending one is
// dropped.
void BazaPropiaParticularJuego::desplegarCartasConAnimacion(bool revelar, bool debounce)
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(despliegue_);
    despliegue_ = 0;
    if (!debounce) {
        debounceDesplegarCartasConAnimacion(revelar);
        return;
    }
    despliegue_ = reloj.callLater(
        LimitesMano::ESPERA_DESPLIEGUE_MS,
        [this, revelar] {
            despliegue_ = 0;
            debounceDesplegarCartasConAnimacion(revelar);
        },
        this);
}

void BazaPropiaParticularJuego::debounceDesplegarCartasConAnimacion(bool revelar)
{
    // Empty entries are removed before counting, otherwise they would leave gaps and shift the
    // centring.
    listaCartasMano = sinVacios(listaCartasMano);
    const int n = int(listaCartasMano.size());
    for (int i = 0; i < n; ++i) {
        CartaJuego* c = listaCartasMano[i];
        const QPointF p = posicionCarta(i, n);
        c->bringToFront();
        // Also shows cards a reveal chain has not reached yet; they slide from where they stand
        // instead of flying in from the deck.
        if (revelar)
            c->setVisible(true);
        if (c->isVisible()) {
            const double y = p.y() - (c->isLocked() ? CartaJuego::LOCK_OFFSET : 0);
            platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS,
                                {.x = p.x(),
                                 .y = y,
                                 .rotation = 0.0,
                                 .width = double(ANCHO_CARTA),
                                 .height = double(ALTO_CARTA)},
                                opcionesTween(platform::Ease::SineOut));
        } else {
            // A hidden card is moved without animation, because the step that reveals it takes its
            // current position as the target.
            ponerEnLugar(c, p);
        }
    }
}

// ---- the deal ----

void BazaPropiaParticularJuego::repartirCartasJugador(const QList<Carta>& cartas)
{
    LayoutParticularJuego* a = area();
    if (LayoutJuegoGral* marco = layoutGral())
        if (MesaScene* escena = marco->delegate())
            escena->comenzarPartido();
    if (a) {
        const bool equipos = a->mesa() && a->mesa()->cantJugadores() > 2;
        a->mostrarEquipos(equipos);
    }
    ReglasManoRumy* r = rumyRules();
    // A step for every card given but those outside the deck, which are left out.
    int n = 0;
    for (int i = 0; i < std::min<int>(cartas.size(), LimitesMano::MAX_CARTAS); ++i) {
        // Such a card gets no sprite but still counts as a step. Of 11 cards with one of this
        // kind, 10 sprites are made, and the eleventh step just plays its sound.
        if (r && r->aplicaRegla3Rojo(cartas[i]))
            ++n;
        else if (nuevaCartaMano(cartas[i]))
            ++n;
    }
    // Must precede the chain: repartir flies each card to the position and size it has already
    // been given here.
    desplegarCartas();
    platform::Scheduler& reloj = platform::Services::scheduler();
    // A deal still running would share the counters set below, so it is stopped first.
    reloj.cancel(reparto_);
    contadorCartasRepartidas = 0;
    CANT_CARTAS_REPARTIR = n;
    QPointer<View> origen = cartaMazo_;
    reparto_ = reloj.callLater(
        LimitesMano::INTERVALO_REPARTO_MS, [this, origen] { pasoReparto(origen); }, this);
    // The player can't throw while cards are being dealt.
    deshabilitarTirarCarta();
}

void BazaPropiaParticularJuego::pasoReparto(QPointer<View> origen)
{
    reparto_ = 0;
    // Falls back to the deck if the original source sprite was deleted between two steps.
    repartir(origen ? origen.data() : cartaMazo_);
}

// One step of the deal: the first hidden card flies from the source to its place, with one
// valueless card for each opponent. It then either schedules the next step or, after the last, the
// clean-up.
void BazaPropiaParticularJuego::repartir(View* origen, double escala)
{
    if (!origen)
        origen = cartaMazo_;
    const QPointF desde = origen->pos();
    const double giro = origen->rotationDeg();
    const double ancho = origen->width() * escala, alto = origen->height() * escala;
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c || c->isVisible())
            continue;
        // The targets have to be read before the sprite is moved to the source, since its own
        // position and size are where they are kept.
        const QPointF hasta(std::trunc(c->x()), std::trunc(c->y()));
        const double anchoFinal = std::trunc(c->width()), altoFinal = std::trunc(c->height());
        c->setVisible(true);
        c->setPos(desde);
        c->setRotationDeg(giro);
        c->setWidth(ancho);
        c->setHeight(alto);
        QPointer<CartaJuego> carta = c;
        platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS,
                            {.x = hasta.x(),
                             .y = hasta.y(),
                             .rotation = c->rotationDeg() * 0,
                             .width = anchoFinal,
                             .height = altoFinal},
                            opcionesTween(platform::Ease::SineOut, 0, [this, carta] {
                                if (carta)
                                    setCartaUp(carta);
                            }));
        struct Vuelo {
            QPointF destino;
            int espera;
        };
        QList<Vuelo> vuelos;
        // Two players give one flight, to the seat opposite; three give the two side seats; four
        // give all three.
        if (CANT_JUGADORES == 2 || CANT_JUGADORES == 4)
            vuelos.append({{282.5, -589.9}, 100});
        if (CANT_JUGADORES == 3 || CANT_JUGADORES == 4) {
            vuelos.append({{758.8, -280}, 0});
            vuelos.append({{-211.2, -280}, 0});
        }
        for (const Vuelo& v : vuelos) {
            CartaJuego* dorso = nuevaCarta(nullptr);
            dorso->setMouseEnabled(false);
            dorso->setPos(desde);
            dorso->setRotationDeg(giro);
            dorso->setWidth(ancho);
            dorso->setHeight(alto);
            platform::Tween::to(dorso, LimitesMano::ANIM_CARTA_MS,
                                {.x = v.destino.x(), .y = v.destino.y(), .rotation = 120.0},
                                opcionesTween(platform::Ease::QuadOut, v.espera));
            listaCartasAnimar.append(dorso);
        }
        // One card per step. If no hidden card is left, the loop finds nothing and the step still
        // counts.
        break;
    }
    ++contadorCartasRepartidas;
    ReglasManoRumy* r = rumyRules();
    // Without rules it plays index 3, which is reparteCarta4.
    sonar(r ? r->getSonidoRepartirCartas() : 3);
    platform::Scheduler& reloj = platform::Services::scheduler();
    // A deal of no cards ends at its first step: the count reaches or passes the steps.
    if (contadorCartasRepartidas >= CANT_CARTAS_REPARTIR) {
        contadorCartasRepartidas = 0;
        // Waits for the length of one flight before the opponents' cards are deleted, as they were
        // launched in this very step.
        limpiezaReparto_ = reloj.callLater(
            LimitesMano::ANIM_CARTA_MS,
            [this] {
                limpiezaReparto_ = 0;
                limpiarAnimacionCartasRobadas();
            },
            this);
        return;
    }
    QPointer<View> o = origen;
    reparto_ = reloj.callLater(
        LimitesMano::INTERVALO_REPARTO_MS, [this, o] { pasoReparto(o); }, this);
}

// Ends the deal: the opponents' flying cards are deleted, and the player's hand is sorted after
// the usual short wait.
void BazaPropiaParticularJuego::limpiarAnimacionCartasRobadas()
{
    for (const QPointer<CartaJuego>& c : listaCartasAnimar)
        delete c.data();
    listaCartasAnimar.clear();
    debounceOrdenarCartas();
}

// ---- draws ----

void BazaPropiaParticularJuego::agregarCartasBaza(const QList<Carta>& cartas)
{
    ReglasManoRumy* r = rumyRules();
    int n = 0;
    for (int i = 0; i < std::min<int>(cartas.size(), LimitesMano::MAX_CARTAS); ++i) {
        if (r && r->aplicaRegla3Rojo(cartas[i])) {
            // No sprite is made for this card, but it keeps its step in the chain.
            ++n;
            continue;
        }
        CartaJuego* c = nuevaCartaDelMazo(cartas[i]);
        if (!c)
            continue;
        c->setVisible(false);
        listaCartasMano.append(c);
        ++n;
    }
    // Makes room in the row for the new cards while they are still hidden.
    desplegarCartasConAnimacion();
    deshabilitarTirarCarta();
    // Added, not assigned: if a reveal of 3 is under way and 2 more cards are drawn, the running
    // chain goes on to 5 steps.
    CANT_CARTAS_ROBADAS_MAZO += n;
    QPointer<CartaJuego> mazo = cartaMazo_;
    robarDesde(QPointF(std::trunc(cartaMazo_->x()), std::trunc(cartaMazo_->y())),
               std::trunc(cartaMazo_->rotationDeg()), [this] { desplegarCartasConAnimacion(); });
    if (r)
        sonar(r->getSonidoRobarCarta());
}

// Stores where the cards come from and what to do at the end, then starts the chain if none is
// running. For a running chain the new origin, tilt and closing action replace the old ones from
// its next step.
void BazaPropiaParticularJuego::robarDesde(QPointF origen, double giro, std::function<void()> cierre)
{
    origenRobo_ = origen;
    giroRobo_ = giro;
    cierreRobo_ = std::move(cierre);
    // A draw during a running reveal extends that chain (its steps grew) instead of starting
    // a second one.
    if (robo_)
        return;
    robo_ = platform::Services::scheduler().callLater(
        LimitesMano::INTERVALO_ROBO_MS, [this] { pasoRobo(); }, this);
}

// Reveals the first hidden card of the hand and schedules itself until the steps are used up.
// Steps may outnumber the hidden cards; a surplus one simply finds nothing to show.
void BazaPropiaParticularJuego::pasoRobo()
{
    // This timer has fired, so the id is cleared before a new one may be stored below.
    robo_ = 0;
    ++contCartasRobadasRepartidas;
    for (const QPointer<CartaJuego>& c : listaCartasMano) {
        if (!c || c->isVisible())
            continue;
        // The card is hidden at its final place; that place is saved before the sprite jumps to
        // the origin.
        const QPointF hasta = c->pos();
        const double giroFinal = c->rotationDeg();
        c->setVisible(true);
        c->setPos(origenRobo_);
        c->setRotationDeg(giroRobo_);
        platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS,
                            {.x = hasta.x(), .y = hasta.y(), .rotation = giroFinal},
                            opcionesTween(platform::Ease::SineOut));
        break;
    }
    if (contCartasRobadasRepartidas < CANT_CARTAS_ROBADAS_MAZO) {
        robo_ = platform::Services::scheduler().callLater(
            LimitesMano::INTERVALO_ROBO_MS, [this] { pasoRobo(); }, this);
        return;
    }
    // Both counters return to 0 before the closing action runs, so a draw started from there
    // begins a new count.
    CANT_CARTAS_ROBADAS_MAZO = contCartasRobadasRepartidas = 0;
    // The action is taken out of the member before the call. It therefore runs once, and one
    // stored by a draw that it starts itself is not lost.
    if (std::function<void()> cierre = std::exchange(cierreRobo_, {}))
        cierre();
}
