/*
 * Shows an arrangement of the hand in two melds, loose cards and, for a cut, a cut card, and lets
 * the player change it by dragging. loadJuegos fills the rows; a press holds a card in
 * arrastrada_, and its release moves it between the lists, lays the rows out again and sends the
 * arrangement to be checked. The verdict returns through marcarCorrectos. The lists are the
 * arrangement and the sprites only display it, so what is sent is built from the lists. Closing
 * takes the window out of the view without destroying it.
 */
#include "conga/vintage/UI/VentanaBajarJuegos.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/CartaJuego.h"
#include "conga/vintage/CongaVintageMesaDelegate.h"
#include "platform/DisplayConstants.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;
using platform::View;
namespace E = platform::ViewEvents;

namespace {

constexpr double LADO_MARCA = 26;
// The stage listener is added and removed under this one key, so both calls must use it.
const QByteArray CLAVE_SOLTAR = QByteArrayLiteral("VentanaBajarJuegos.soltar");
// The buttons stand right of the cut place, clear of every row.
constexpr QSizeF TAMANIO_BOTON{112, 32};
constexpr double X_BOTONES = 384;
constexpr double Y_BOTONES = -112;
constexpr double X_ROTULOS = 36;
constexpr double ANCHO_ROTULOS = 74;
// The lanes behind the rows, so the places read as drop targets.
constexpr double MARGEN_CARRIL = 6;
constexpr double X_CARRIL = 112;
constexpr double ANCHO_CARRIL = 300;
constexpr double ANCHO_CARRIL_SUELTAS = 186;

View* marca(View* padre, const QString& nombre, double y, bool tic)
{
    auto* v = new View(nombre, padre);
    const QRectF caja(0, 0, LADO_MARCA, LADO_MARCA);
    ArteUI::pintar(
        v, caja, tic ? QStringLiteral("VentanaBajarJuegos.tic") : QStringLiteral("VentanaBajarJuegos.cruz"),
        [caja, tic](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            const QColor color = tic ? PaletaUI::exito() : PaletaUI::peligro();
            p.setPen(QPen(color.darker(170), 1.5));
            p.setBrush(QColor(0, 0, 0, 110));
            p.drawEllipse(caja.adjusted(1, 1, -1, -1));
            DibujoUI::icono(p, caja.adjusted(5, 5, -5, -5), tic ? Icono::Tic : Icono::Cerrar, color);
        });
    // Centred in the label column: 36 + (74 - 26) / 2 puts its left edge at 60.
    v->setPos(X_ROTULOS + (ANCHO_ROTULOS - LADO_MARCA) / 2, y);
    v->setMouseEnabled(false);
    // Hidden until marcarCorrectos picks the tick or the cross of its row.
    v->setVisible(false);
    return v;
}

TextField* rotulo(View* padre, const QString& nombre, const QRectF& caja, int tamanio, bool negrita,
                  Qt::Alignment alineacion = Qt::AlignHCenter)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.alineacion = alineacion;
    f.sombra = true;
    // Lines wrap only when the box is taller than one and a half lines of this font.
    f.multilinea = caja.height() > TextoUI::altoLinea(tamanio, negrita) * 1.5;
    TextField* t = TextoUI::crear(nombre, padre, caja, f);
    t->setMouseEnabled(false);
    return t;
}

// A dark lane behind a row, so each place reads as a drop target; the cut place is dashed.
View* carril(View* padre, const QString& nombre, const QRectF& r, bool corte)
{
    auto* v = new View(nombre, padre);
    const QRectF caja(0, 0, r.width(), r.height());
    // Dashed and plain lanes are drawn differently, so each kind has its own key.
    ArteUI::pintar(v, caja, QStringLiteral("VentanaBajarJuegos.carril.") + (corte ? u'c' : u'f'),
                   [caja, corte](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setBrush(QColor(0, 0, 0, corte ? 70 : 55));
                       QPen pen(QColor(255, 255, 255, corte ? 120 : 50), 1.2);
                       if (corte)
                           pen.setStyle(Qt::DashLine);
                       p.setPen(pen);
                       p.drawPath(DibujoUI::redondeado(caja.adjusted(1, 1, -1, -1), 8));
                   });
    v->setPos(r.topLeft());
    v->setMouseEnabled(false);
    return v;
}

void carriles(View* padre, bool conCorte)
{
    using V = VentanaBajarJuegos;
    // The margin is added above and below the card, and the lanes start that much higher than
    // their rows, so the cards sit in the middle.
    const double alto = V::ALTO_CARTA + 2 * MARGEN_CARRIL;
    carril(padre, QStringLiteral("carril1"), {X_CARRIL, V::Y_JUEGO1 - MARGEN_CARRIL, ANCHO_CARRIL, alto},
           false);
    carril(padre, QStringLiteral("carril2"), {X_CARRIL, V::Y_JUEGO2 - MARGEN_CARRIL, ANCHO_CARRIL, alto},
           false);
    carril(padre, QStringLiteral("carril3"),
           {X_CARRIL, V::Y_SUELTAS - MARGEN_CARRIL, ANCHO_CARRIL_SUELTAS, alto}, false);
    if (conCorte)
        carril(padre, QStringLiteral("lugarCorte"),
               {V::X_CORTE - MARGEN_CARRIL, V::Y_SUELTAS - MARGEN_CARRIL, V::ANCHO_CARTA + 2 * MARGEN_CARRIL,
                alto},
               true);
}

// A joker counts a fixed number of points. For the others toInt gives 0 when the value is not a
// number, so such a card adds nothing.
int puntos(const CartaJuego* c)
{
    if (c->palo() == QLatin1StringView(Carta::COMODIN))
        return VentanaBajarJuegos::PUNTOS_COMODIN;
    return c->valor().toInt();
}

QList<Carta> modelos(const QList<CartaJuego*>& cartas)
{
    QList<Carta> r;
    r.reserve(cartas.size());
    for (const CartaJuego* c : cartas)
        if (c->carta())
            r.append(*c->carta());
    return r;
}

} // namespace

VentanaBajarJuegos::VentanaBajarJuegos(bool cortar, View* parent)
    : View(QStringLiteral("ventanaBajarJuegos"), parent), CORTAR(cortar)
{
    // CORTAR is already set by the initializer list, and construir depends on it for the lanes,
    // marks and labels.
    construir();
}

VentanaBajarJuegos::~VentanaBajarJuegos()
{
    // This runs before the base class destroys the child cards, so the held card can still be
    // asked and its drag ended.
    if (dragging())
        stopDrag();
    if (arrastrada_ && arrastrada_->dragging())
        arrastrada_->stopDrag();
}

void VentanaBajarJuegos::construir()
{
    fondo_ = ArtePaneles::fondo(this, CAJA, QStringLiteral("ventanaBajarJuegos"));
    // Presses are taken over the whole panel area, so the window can be dragged by any part a card
    // does not cover.
    fondo_->setHitArea(CAJA);
    carriles(this, CORTAR);

    const double filas[] = {Y_JUEGO1, Y_JUEGO2, Y_SUELTAS};
    const char* nombres[] = {"etiquetaJuego1", "etiquetaJuego2", "etiquetaSueltas"};
    QList<TextField*> textos;
    for (int i = 0; i < 3; ++i) {
        textos << rotulo(this, QString::fromLatin1(nombres[i]),
                         QRectF(X_ROTULOS, filas[i] + 2, ANCHO_ROTULOS, 30), 12, true);
        // The names tic1 to tic3 and cruz1 to cruz3 are how marcarCorrectos finds the marks again,
        // so the two must change together.
        marca(this, QStringLiteral("tic%1").arg(i + 1), filas[i] + 36, true);
        marca(this, QStringLiteral("cruz%1").arg(i + 1), filas[i] + 36, false);
    }
    const double yPuntos = Y_SUELTAS - 30;
    textos << rotulo(this, QStringLiteral("etiquetaPuntos"), QRectF(X_CARRIL, yPuntos, 70, 20), 11, true,
                     Qt::AlignLeft);
    puntosSueltas_ = rotulo(this, QStringLiteral("etiquetaPuntosSueltas"),
                            QRectF(X_CARRIL + 70, yPuntos, 60, 20), 13, true, Qt::AlignLeft);
    textos << puntosSueltas_;
    textos << rotulo(this, QStringLiteral("etiquetaCortar"),
                     QRectF(X_CORTE - 40, yPuntos, ANCHO_CARTA + 80, 20), 11, true);
    textos << rotulo(this, QStringLiteral("etiquetaDescripcion"),
                     QRectF(CAJA.left() + 16, CAJA.top() + 6, CAJA.width() - 32, 24), 13, false);

    btnContinuar_ =
        add(new BotonComun(QStringLiteral("btnContinuar"), TAMANIO_BOTON, EstiloBoton::Secundario));
    btnContinuar_->setPos(X_BOTONES, Y_BOTONES + TAMANIO_BOTON.height() + 10);
    btnBajar_ = add(new BotonComun(QStringLiteral("btnBajar"), TAMANIO_BOTON, EstiloBoton::Principal));
    btnBajar_->setPos(X_BOTONES, Y_BOTONES);
    btnBajar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { clickBajar(); });
    btnContinuar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { clickContinuar(); });

    // etiquetar uses the labels without a null test and the two buttons directly, so this has to
    // come after all of them are created.
    Idioma::registrar(this, &VentanaBajarJuegos::etiquetar);
    ArtePaneles::aplicarColorMesa(fondo_, textos);

    if (!CORTAR) {
        // Laying down has no verdict on the loose cards, so the marks of row 3 are deleted. The
        // cut label is only hidden, because etiquetar still writes its text and would fail on a
        // missing child.
        for (const char* n : {"tic3", "cruz3"})
            delete child(QString::fromLatin1(n));
        child(QStringLiteral("etiquetaCortar"))->setVisible(false);
    }

    fondo_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { arrastrarVentana(); });
    fondo_->addEventListener(E::MOUSE_UP, this, [this](const platform::Event&) {
        if (dragging())
            stopDrag();
    });
}

// idioma: etiquetas juego cartasSueltas puntos cartaCorte verifiqueCartasCortar otroJugadorCorto
// idioma: etiquetas cortar Bajar cancelar Pasar
void VentanaBajarJuegos::etiquetar()
{
    const QString juego = Idioma::getEtiqueta(QStringLiteral("juego")).toUpper();
    child<TextField>(QStringLiteral("etiquetaJuego1"))->setText(juego + QStringLiteral(" 1"));
    child<TextField>(QStringLiteral("etiquetaJuego2"))->setText(juego + QStringLiteral(" 2"));
    child<TextField>(QStringLiteral("etiquetaSueltas"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("cartasSueltas")).toUpper());
    child<TextField>(QStringLiteral("etiquetaPuntos"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("puntos")).toUpper());
    child<TextField>(QStringLiteral("etiquetaCortar"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("cartaCorte")).toUpper());
    child<TextField>(QStringLiteral("etiquetaDescripcion"))
        ->setText(Idioma::getEtiqueta(CORTAR ? QStringLiteral("verifiqueCartasCortar")
                                             : QStringLiteral("otroJugadorCorto")));
    // The same two buttons serve both uses: cut and cancel, or lay down and pass. The click
    // handlers choose by CORTAR in the same way.
    btnBajar_->etiquetar(Idioma::getEtiqueta(CORTAR ? QStringLiteral("cortar") : QStringLiteral("Bajar")));
    btnContinuar_->etiquetar(
        Idioma::getEtiqueta(CORTAR ? QStringLiteral("cancelar") : QStringLiteral("Pasar")));
}

void VentanaBajarJuegos::loadJuegos(const GruposVintage::Grupo& juego1, const GruposVintage::Grupo& juego2,
                                    const GruposVintage::Grupo& sueltas, const std::optional<Carta>& corte)
{
    // A second load starts from an empty window.
    for (QList<CartaJuego*>* lista : {&juego1_, &juego2_, &sueltas_}) {
        // The window owns its card sprites, so they are deleted here and not just dropped from the
        // lists.
        qDeleteAll(*lista);
        lista->clear();
    }
    delete cartaCortar_;
    cartaCortar_ = nullptr;
    // The held card was one of those just deleted, so the pointer must not survive them.
    arrastrada_ = nullptr;

    // The proposal's own flags give the first marks, before any drop asks for a new verdict. In a
    // cut window the loose cards' flag also decides whether the cut button starts visible.
    marcarCorrectos(juego1.valido(), juego2.valido(), sueltas.valido(), false);
    agregarGrupo(juego1_, juego1);
    agregarGrupo(juego2_, juego2);
    agregarGrupo(sueltas_, sueltas);
    // A window for laying down takes no cut card, even if one is given.
    if (corte && CORTAR)
        cartaCortar_ = nuevaCarta(*corte);
    desplegar();
}

void VentanaBajarJuegos::agregarGrupo(QList<CartaJuego*>& lista, const GruposVintage::Grupo& grupo)
{
    for (const Carta& c : grupo.cartas)
        lista.append(nuevaCarta(c));
}

CartaJuego* VentanaBajarJuegos::nuevaCarta(const Carta& carta)
{
    // A factory set by the owner supplies the sprites; otherwise they come from the card family's
    // default.
    CartaJuego* c = fabricaCartas ? fabricaCartas() : CartaJuego::deLaFamilia();
    c->valorCarta(&carta);
    c->agregarSombraCarta();
    c->setHandCursor(true);
    // Presses on the parts of a card go to the card itself, which is where the listeners are.
    c->setMouseChildren(false);
    addChild(c);
    c->addEventListener(E::MOUSE_DOWN, this, [this, c](const platform::Event&) { presionarCarta(c); });
    c->addEventListener(E::MOUSE_UP, this, [this, c](const platform::Event&) { soltarCarta(c); });
    return c;
}

void VentanaBajarJuegos::marcarCorrectos(bool ok1, bool ok2, bool ok3, bool)
{
    auto mostrar = [this](int i, bool ok) {
        // The lookups are tested because a window for laying down has no marks in row 3.
        if (View* t = child(QStringLiteral("tic%1").arg(i)))
            t->setVisible(ok);
        if (View* x = child(QStringLiteral("cruz%1").arg(i)))
            x->setVisible(!ok);
    };
    mostrar(1, ok1);
    mostrar(2, ok2);
    if (CORTAR) {
        mostrar(3, ok3);
        // Only the loose cards' verdict shows or hides the cut button; a wrong meld gets its cross
        // but leaves the button alone. In a window for laying down the button is not touched.
        btnBajar_->setVisible(ok3);
    }
}

QStringList VentanaBajarJuegos::cadenaArreglo() const
{
    std::optional<Carta> corte;
    if (cartaCortar_ && cartaCortar_->carta())
        corte = *cartaCortar_->carta();
    return GruposVintage::cadenaArreglo(modelos(juego1_), modelos(juego2_), modelos(sueltas_), corte);
}

int VentanaBajarJuegos::destinoEn(double x, double y) const
{
    // Places are 1 and 2 for the melds, 3 for the loose cards and 4 for the cut card. The limits
    // are tested from the top down, and a card exactly on one belongs to the row above. The cut
    // place shares the loose cards' row and begins right of LIMITE_CORTE.
    if (y <= LIMITE_JUEGO1)
        return 1;
    if (y <= LIMITE_JUEGO2)
        return 2;
    if (CORTAR && x > LIMITE_CORTE)
        return 4;
    return 3;
}

void VentanaBajarJuegos::presionarCarta(CartaJuego* carta)
{
    // One card at a time: a press on another is ignored until the held one is let go.
    if (arrastrada_ && arrastrada_ != carta)
        return;
    arrastrada_ = carta;
    carta->bringToFront();
    carta->startDrag();
    // The release may happen outside the card, so the stage is listened to as well.
    escucharSoltar();
}

void VentanaBajarJuegos::quitarDeSuLugar(CartaJuego* carta)
{
    // The cut card is in none of the lists, so it is handled apart.
    if (carta == cartaCortar_) {
        cartaCortar_ = nullptr;
        return;
    }
    // The sprite itself, not a card equal to it: a proposal holding one card twice keeps both.
    for (QList<CartaJuego*>* lista : {&juego1_, &juego2_, &sueltas_})
        if (lista->removeOne(carta))
            return;
}

void VentanaBajarJuegos::soltarCarta(CartaJuego*)
{
    // The held card is the one that moves, whichever sprite heard the release. The same release
    // can reach both the card and the stage; the second call finds nothing held and returns.
    CartaJuego* carta = arrastrada_;
    if (!carta)
        return;
    carta->stopDrag();
    // Taken out of its old place before the new one is worked out, so it is not compared with
    // itself or listed twice.
    quitarDeSuLugar(carta);
    const int lugar = destinoEn(carta->x(), carta->y());
    if (lugar == 4) {
        // The former cut card goes to the end of the loose cards. When the cut card itself is
        // dropped back there, quitarDeSuLugar has already cleared the pointer and nothing is
        // added.
        if (cartaCortar_)
            sueltas_.append(cartaCortar_);
        cartaCortar_ = carta;
    } else {
        QList<CartaJuego*>& lista = lugar == 1 ? juego1_ : lugar == 2 ? juego2_ : sueltas_;
        // Looks from the right for the first card that starts left of the dropped one and inserts
        // after it. With cards at 200, 230 and 260, a drop at 240 stops at index 1 and inserts at
        // 2; in an empty row i is -1 and the card goes to 0.
        qsizetype i = lista.size() - 1;
        while (i >= 0 && !(lista.at(i)->x() < carta->x()))
            --i;
        lista.insert(i + 1, carta);
    }
    arrastrada_ = nullptr;
    desplegar();
    // Sent after each drop, even one that changes nothing, and in both kinds of window.
    if (CongaVintageMesaDelegate* d = destino())
        d->mesaCongaVintage_enviarValidarCorte(cadenaArreglo());
}

void VentanaBajarJuegos::desplegar()
{
    // Recounted from the loose cards at each layout, so the total follows the cards as they are
    // moved.
    int suma = 0;
    for (const CartaJuego* c : sueltas_)
        suma += puntos(c);
    puntosSueltas_->setText(QString::number(suma));

    auto colocar = [this](CartaJuego* c, double x, double y) {
        c->setWidth(ANCHO_CARTA);
        c->setHeight(ALTO_CARTA);
        c->setPos(x, y);
        addChild(c);
    };
    auto fila = [&colocar](const QList<CartaJuego*>& lista, double x, double y) {
        for (CartaJuego* c : lista) {
            colocar(c, x, y);
            x += PASO;
        }
    };
    // Each card moves the start 11 to the left, so the melds spread around X_CENTRO_JUEGO: 3 cards
    // start 33 left of it and 7 cards 77. The loose cards start at a fixed place and grow to the
    // right.
    fila(juego1_, X_CENTRO_JUEGO - 11 * double(juego1_.size()), Y_JUEGO1);
    fila(juego2_, X_CENTRO_JUEGO - 11 * double(juego2_.size()), Y_JUEGO2);
    fila(sueltas_, X_SUELTAS, Y_SUELTAS);
    if (cartaCortar_)
        colocar(cartaCortar_, X_CORTE, Y_SUELTAS);
}

void VentanaBajarJuegos::clickBajar()
{
    if (CongaVintageMesaDelegate* d = destino()) {
        if (CORTAR)
            d->mesaCongaVintage_enviarCortar(cadenaArreglo());
        else
            d->mesaCongaVintage_enviarBajar(cadenaArreglo());
    }
    // The window closes whether or not there was a delegate to send to, without waiting for a
    // reply.
    cerrar();
}

void VentanaBajarJuegos::clickContinuar()
{
    // Refusing to lay down is a move the server must hear of; cancelling a cut sends nothing.
    if (!CORTAR)
        if (CongaVintageMesaDelegate* d = destino())
            d->mesaCongaVintage_enviarPasar();
    // With the listeners gone, further clicks cannot send a second answer.
    btnBajar_->removeListenersOf(this);
    btnContinuar_->removeListenersOf(this);
    cerrar();
}

void VentanaBajarJuegos::cerrar()
{
    // A held card is still in its list, since only soltarCarta moves it. Ending the drag and
    // laying out again therefore puts it back where it was.
    if (arrastrada_) {
        arrastrada_->stopDrag();
        arrastrada_ = nullptr;
        desplegar();
    }
    if (dragging())
        stopDrag();
    // Done while the window is still in the view, because the stage is looked up through the
    // window.
    dejarDeEscucharSoltar();
    // The opener keeps the window: a late verdict still reaches it.
    removeFromParent();
}

void VentanaBajarJuegos::arrastrarVentana()
{
    QRectF limites;
    if (View* padre = parentView(); padre && onStage()) {
        // The whole panel stays on the stage.
        const QRectF escenario = padre->mapRectFromScene(
            QRectF(0, 0, platform::display::STAGE_WIDTH, platform::display::STAGE_HEIGHT));
        // These are limits for the window's origin, not for the panel, so the panel's own offset
        // is taken off. On a stage from 0 to 800, a panel starting at -20 and 500 wide lets x run
        // from 20 to 320. A panel larger than the stage gets a range of 0 and cannot move that
        // way.
        limites = QRectF(escenario.left() - CAJA.left(), escenario.top() - CAJA.top(),
                         std::max(0.0, escenario.width() - CAJA.width()),
                         std::max(0.0, escenario.height() - CAJA.height()));
    }
    // Off the stage limites is still the empty rectangle it was created as.
    startDrag(false, limites);
    escucharSoltar();
}

void VentanaBajarJuegos::escucharSoltar()
{
    // A release anywhere ends the drag: off the window, or off the stage, no view hears it.
    if (platform::Stage* stage = platform::Stage::of(this))
        stage->addEventListener(
            E::MOUSE_UP, this,
            [this](const platform::Event&) {
                if (dragging())
                    stopDrag();
                // Skipped when the card's own listener has already handled this release and
                // cleared arrastrada_.
                if (arrastrada_)
                    soltarCarta(arrastrada_);
                // The listener serves one release and then removes itself; the next press adds it
                // again.
                dejarDeEscucharSoltar();
            },
            platform::Hold::Weak, CLAVE_SOLTAR);
}

void VentanaBajarJuegos::dejarDeEscucharSoltar()
{
    if (platform::Stage* stage = platform::Stage::of(this))
        stage->removeEventListener(E::MOUSE_UP, this, CLAVE_SOLTAR);
}

CongaVintageMesaDelegate* VentanaBajarJuegos::destino() const
{
    // Null when no delegate was set or it yields none, so callers test it before sending.
    return delegado ? delegado() : nullptr;
}
