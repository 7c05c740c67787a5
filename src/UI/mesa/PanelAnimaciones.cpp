/*
 * Offers six gift buttons, a price line and a switch that turns the animations on or off. A click
 * on a gift hides the panel, unbinds the gift buttons and then takes one of two ways out: a gift
 * for the whole table goes through the enlace_ callback, while one for a single player leaves as
 * an event so that a recipient can be chosen. The switch has a listener of its own, which stays
 * bound after a choice.
 */
#include "UI/mesa/PanelAnimaciones.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/DibujoRegalos.h"
#include "UI/mesa/FormatoPaneles.h"
#include "config/Opciones.h"
#include "event/AnimationEvent.h"
#include "platform/TextField.h"

#include <QPainter>

namespace E = platform::ViewEvents;
using D = DibujoRegalos;

namespace {
// One gift button: its view name, the gift id it sends and whether a recipient is needed.
struct Regalo {
    const char* boton;
    const char* id;
    bool conDestinatario;
};
// The order counts: the first four entries form the upper row, and agregarListeners matches each
// entry to the button at the same index in botones_.
constexpr Regalo REGALOS[] = {
    {"botonPato", D::PATO, false}, {"botonTaza", D::TAZA, false},  {"botonPizza", D::PIZZA, false},
    {"botonMano", D::MANO, false}, {"botonPerro", D::PERRO, true}, {"botonFlor", D::FLOR, true},
};
constexpr double LADO_BOTON = 58;
} // namespace

PanelAnimaciones::PanelAnimaciones(platform::View* parent)
    : platform::View(QStringLiteral("panelAnimaciones"), parent)
{
    const QRectF r = panel();
    fondo_ = ArtePaneles::fondo(this, r, QStringLiteral("animaciones"));
    titulo_ =
        ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(16, 10, r.width() - 32, 28), 18, true);
    // Whole-table gifts on the first row, gifts for one player on the second.
    for (int i = 0; i < 6; ++i) {
        const Regalo& g = REGALOS[i];
        const QString id = QString::fromLatin1(g.id);
        const int fila = i < 4 ? 0 : 1;
        const int col = i < 4 ? i : i - 4;
        // Buttons are 68 apart. The upper row starts at x 18, 86, 154 and 222; the lower row's two
        // stand at 86 and 154, under the middle pair.
        const double x = fila == 0 ? 18 + col * (LADO_BOTON + 10) : 86 + col * (LADO_BOTON + 10);
        const QRectF caja(0, 0, LADO_BOTON, LADO_BOTON);
        auto* b = new BotonSimple(
            QString::fromLatin1(g.boton), caja, QStringLiteral("regalos/boton/") + id,
            [id](QPainter& p, const QRectF& c, VisualBoton visual) {
                DibujoUI::caraConmutable(p, c, visual, false);
                DibujoRegalos::dibujar(p, c.adjusted(9, 8, -9, -10), id);
            },
            this);
        b->setPos(x, 44 + fila * (LADO_BOTON + 8));
        botones_.append(b);
    }
    precio_ = ArtePaneles::texto(QStringLiteral("precio"), this, QRectF(16, 176, 150, 44), 13, false,
                                 Qt::AlignLeft, true);
    botonDesactivar_ =
        new BotonComun(QStringLiteral("botonDesactivar"), {112, 34}, EstiloBoton::Secundario, true, this);
    botonDesactivar_->setPos(r.right() - 16 - 112, 180);
    botonDesactivar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { alternar(); });
    // The gifts are bound on the first display (made straight into a shown frame, that is now).
    if (onStage())
        agregarListeners();
    else
        addOnceListener(E::ADDED_TO_STAGE, this, [this](const platform::Event&) { agregarListeners(); });
    // etiquetar writes to the title, the price and the switch, so all three must be made before it
    // is registered.
    Idioma::registrar(this, &PanelAnimaciones::etiquetar);
}

BotonSimple* PanelAnimaciones::boton(const QString& nombre) const
{
    return child<BotonSimple>(nombre);
}

void PanelAnimaciones::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("animaciones"));
    // The base stake is divided by ten as a double, so a stake of 25 gives 2.5 and keeps its
    // fraction. Without configured options the price is left blank.
    const QString valor =
        Opciones::configurado() ? FormatoPaneles::corto(Opciones::apuestaBase() / 10.0) : QString();
    precio_->setText(
        Idioma::reemplazar(Idioma::getEtiqueta("precioAnimaciones"), QStringLiteral("#"), valor));
    // The label names what a click will do, not the present state: "desactivar" while animations
    // are on.
    botonDesactivar_->etiquetar(Idioma::getEtiqueta(animEnabled_ ? "desactivar" : "activar"));
}

void PanelAnimaciones::agregarListeners()
{
    for (int i = 0; i < 6; ++i) {
        const Regalo& g = REGALOS[i];
        botones_[i]->addEventListener(E::CLICK, this, [this, g](const platform::Event&) {
            elegir(QString::fromLatin1(g.id), g.conDestinatario);
        });
    }
    ArtePaneles::aplicarColorMesa(fondo_, {titulo_, precio_});
}

// Removes only the gift buttons' click listeners. After this they do nothing until
// agregarListeners runs again.
void PanelAnimaciones::quitarListeners()
{
    for (BotonSimple* b : botones_)
        b->removeEventListener(E::CLICK, this);
}

void PanelAnimaciones::elegir(const QString& regalo, bool conDestinatario)
{
    setVisible(false);
    // Unbinding comes before the gift is passed on, so whatever the receiver does, a second click
    // cannot send another.
    quitarListeners();
    if (conDestinatario)
        dispatchEvent(AnimationEvent(QString::fromLatin1(EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO), regalo));
    else if (enlace_.enviarAnimacion)
        enlace_.enviarAnimacion(regalo, nullptr);
}

void PanelAnimaciones::alternar()
{
    // The flag flips even when no callback is set, so the label still follows the click.
    animEnabled_ = !animEnabled_;
    if (enlace_.activarAnimaciones)
        enlace_.activarAnimaciones(animEnabled_);
    botonDesactivar_->etiquetar(Idioma::getEtiqueta(animEnabled_ ? "desactivar" : "activar"));
}
