/*
 * Draws a row of five suit tiles plus an optional negatives button and turns each click into one
 * event. The constructor builds everything once: each tile gets three painted states, and its
 * mouse listeners switch between them. All choices, tile or negatives, meet in btnPicked, which
 * dispatches the event from the window itself. mostrar refreshes the texts, the place and the
 * negatives button on every showing, while ocultar only hides, so the same tiles and listeners
 * serve the whole life of the window.
 */
#include "trickgame/king/UI/VentanaSeleccionTriunfoSimple.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "model/Carta.h"
#include "platform/SuitPaths.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/events/TrickMuestraEvent.h"
#include "trickgame/king/UI/ColorMesaVentana.h"

#include <QPainter>

using platform::View;

namespace {

constexpr double LADO = 52;
constexpr double PASO = 58;
constexpr double Y_BOTONES = 42;
// The order here fixes both the place and the number of each tile: entry n - 1 belongs to the
// child named "boton" plus n. paloDeBoton and boton rely on the same numbering, so reordering
// moves tiles and changes what paloDeBoton answers.
const char* const PALOS[VentanaSeleccionTriunfoSimple::BOTONES] = {"P", "C", "T", "D", "J"};

// Any text other than "C", "D" or "T" falls through to the spade, so "J" must be handled before
// calling this.
QPainterPath figura(const QString& palo, const QRectF& r)
{
    using namespace platform::SuitPaths;
    if (palo == u"C")
        return heart(r);
    if (palo == u"D")
        return diamond(r);
    if (palo == u"T")
        return club(r);
    return spade(r);
}

// A round tile with the suit, or "NT" for no trump, in the look of the given state.
void dibujarBoton(QPainter& p, const QRectF& caja, const QString& palo, VisualBoton visual)
{
    DibujoUI::cara(p, caja, EstiloBoton::Secundario, visual);
    p.setRenderHint(QPainter::Antialiasing);
    // The suit is inset more at the sides than at top and bottom: a 52 by 52 box leaves a figure
    // of 26 by 28.
    const QRectF r = caja.adjusted(13, 12, -13, -12);
    // No trump has no figure, so it is written as text over the whole box and returns early;
    // otherwise figura would draw it as a spade.
    if (palo == u"J") {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(PaletaUI::ambarClaro());
        p.drawText(caja, Qt::AlignCenter, QStringLiteral("NT"));
        return;
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
    const bool rojo = palo == u"C" || palo == u"D";
    p.setBrush(rojo ? QColor(0xE2, 0x24, 0x3A) : QColor(0x16, 0x16, 0x1E));
    p.drawPath(figura(palo, r));
}

} // namespace

VentanaSeleccionTriunfoSimple::VentanaSeleccionTriunfoSimple(View* parent)
    : View(QStringLiteral("seleccionTriunfo"), parent)
{
    fondo_ = ArtePaneles::fondo(this, QRectF(QPointF(0, 0), TAMANIO), QStringLiteral("king/triunfo"));
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(12, 10, TAMANIO.width() - 24, 26), 15,
                                 true);
    const QRectF caja(0, 0, LADO, LADO);
    // Tiles are numbered from 1 and placed every 58 pixels from x 18: tile 1 at 18, tile 2 at 76,
    // tile 5 at 250, ending at 302 within the 318 wide panel.
    for (int n = 1; n <= BOTONES; ++n) {
        const QString palo = QString::fromLatin1(PALOS[n - 1]);
        auto* b = new View(QStringLiteral("boton%1").arg(n), this);
        const struct {
            const char* nombre;
            VisualBoton visual;
        } estados[] = {
            {"up", VisualBoton::Normal}, {"over", VisualBoton::Encima}, {"down", VisualBoton::Presionado}};
        // Each state has its own art key, for example "king/triunfo/P/up". The painter captures
        // the box, suit and look by value because they are locals of this constructor and must not
        // be referred to once it has returned.
        for (const auto& e : estados)
            ArteUI::estado(b, QLatin1String(e.nombre), caja,
                           QStringLiteral("king/triunfo/") + palo + QLatin1Char('/') +
                               QLatin1String(e.nombre),
                           [caja, palo, v = e.visual](QPainter& p) { dibujarBoton(p, caja, palo, v); });
        b->gotoState(QStringLiteral("up"));
        b->setHandCursor(true);
        b->setMouseChildren(false);
        b->setPos(14 + (n - 1) * PASO + 4, Y_BOTONES);
        namespace E = platform::ViewEvents;
        b->addEventListener(E::ROLL_OVER, this,
                            [b](const platform::Event&) { b->gotoState(QStringLiteral("over")); });
        b->addEventListener(E::ROLL_OUT, this,
                            [b](const platform::Event&) { b->gotoState(QStringLiteral("up")); });
        b->addEventListener(E::MOUSE_DOWN, this,
                            [b](const platform::Event&) { b->gotoState(QStringLiteral("down")); });
        // The tile goes back to "over" rather than "up" because the pointer is still on it after a
        // click; ROLL_OUT brings it to "up" later. The suit is captured by value, as the loop
        // variable is gone by then.
        b->addEventListener(E::CLICK, this, [this, b, palo](const platform::Event&) {
            b->gotoState(QStringLiteral("over"));
            btnPicked(palo);
        });
    }
    botonNulos_ = new BotonComun(QStringLiteral("botonNulos"), {150, 30}, EstiloBoton::Alerta, true, this);
    botonNulos_->setMouseChildren(false);
    // Centred below the tiles: x is (318 - 150) / 2 = 84 and y is 42 + 52 + 6 = 100, so its 30
    // pixels end at 130, just inside the panel height of 134.
    botonNulos_->setPos((TAMANIO.width() - 150) / 2, Y_BOTONES + LADO + 6);
    botonNulos_->addEventListener(platform::ViewEvents::CLICK, this,
                                  [this](const platform::Event&) { btnPicked(QString::fromLatin1(NULOS)); });
    botonNulos_->setVisible(false);
    setPos(SITIO);
}

QString VentanaSeleccionTriunfoSimple::paloDeBoton(int n)
{
    return n >= 1 && n <= BOTONES ? QString::fromLatin1(PALOS[n - 1]) : QString();
}

View* VentanaSeleccionTriunfoSimple::boton(int n) const
{
    return n >= 1 && n <= BOTONES ? child(QStringLiteral("boton%1").arg(n)) : nullptr;
}

void VentanaSeleccionTriunfoSimple::etiquetar()
{
    // idioma: etiquetas eligeOpcion contratoNulo
    titulo_->setText(Idioma::getEtiqueta(QStringLiteral("eligeOpcion")));
    botonNulos_->etiquetar(Idioma::getEtiqueta(QStringLiteral("contratoNulo")));
}

// The negatives button is set from the argument on every call, so an offer made at one showing
// does not linger at the next one.
void VentanaSeleccionTriunfoSimple::mostrar(bool nulos)
{
    etiquetar();
    setPos(SITIO);
    setVisible(true);
    botonNulos_->setVisible(nulos);
    pedirColorMesa(fondo_, {titulo_});
}

void VentanaSeleccionTriunfoSimple::ocultar()
{
    setVisible(false);
}

// The card is only a carrier for the suit text: its value is the same "1" for every choice, so
// listeners must tell choices apart by suit.
void VentanaSeleccionTriunfoSimple::btnPicked(const QString& palo)
{
    dispatchEvent(TrickMuestraEvent(QString::fromLatin1(TrickMuestraEvent::ELEGIR_MUESTRA),
                                    Carta(QStringLiteral("1"), palo)));
}
