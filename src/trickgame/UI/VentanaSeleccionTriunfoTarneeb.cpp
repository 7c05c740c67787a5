/*
 * Draws four suit buttons under a title and turns a click into an event that carries the suit. The
 * button number is the shared key: it sets the position and the child name, gives the suit through
 * paloDeBoton, and is what the click handler hands to btnPicked. The window starts hidden, and
 * mostrar reveals it without waiting for the background colour.
 */
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"

#include "UI/Idioma.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionTriunfo.h"
#include "trickgame/UI/FondoVentanaTrick.h"
#include "trickgame/events/TrickMuestraEvent.h"

#include <QPointer>

namespace {
constexpr double SEPARACION = 14;
constexpr double ALTO_TITULO = 40;
} // namespace

VentanaSeleccionTriunfoTarneeb::VentanaSeleccionTriunfoTarneeb(platform::View* parent)
    : View(QStringLiteral("seleccionTriunfo"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    fondo_ = FondoVentanaTrick::crear(this, caja, QStringLiteral("VentanaSeleccionTriunfoTarneeb"));
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_MENSAJE;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this, QRectF(12, 6, ANCHO - 24, ALTO_TITULO - 6), f);
    titulo_->setMouseEnabled(false);
    const double lado = BotonSeleccionTriunfo::LADO;
    // The left margin is half of what four buttons and three gaps leave free: (260 - 4 * lado -
    // 42) / 2.
    const double x0 = (ANCHO - (4 * lado + 3 * SEPARACION)) / 2;
    for (int n = 1; n <= 4; ++n) {
        auto* b = new BotonSeleccionTriunfo(QStringLiteral("boton%1").arg(n), paloDeBoton(n), this);
        b->setPos(x0 + (n - 1) * (lado + SEPARACION), ALTO_TITULO + (ALTO - ALTO_TITULO - lado) / 2 - 4);
        b->setMouseChildren(false);
        // A simple button: the border lights while the pointer is over it.
        b->addEventListener(platform::ViewEvents::MOUSE_OVER, this,
                            [b](const platform::Event&) { b->borde()->setVisible(true); });
        // Leaving falls back to the selection flag, so a selected button keeps its border lit.
        b->addEventListener(platform::ViewEvents::MOUSE_OUT, this,
                            [b](const platform::Event&) { b->borde()->setVisible(b->seleccionado); });
        // The number is captured by value because the loop variable is gone when a click comes.
        b->addEventListener(platform::ViewEvents::CLICK, this,
                            [this, n](const platform::Event&) { btnPicked(n); });
    }
    setVisible(false);
}

void VentanaSeleccionTriunfoTarneeb::mostrar()
{
    // The colour may arrive after the window has been destroyed, so the callback holds a guarded
    // pointer instead of this.
    QPointer<VentanaSeleccionTriunfoTarneeb> yo = this;
    auto pintar = [yo](const std::optional<QString>& color) {
        if (yo && color)
            yo->fondo_->gotoState(*color);
    };
    // With no user configured the preference is not asked for, and the background keeps its
    // current state.
    if (Usuario::configurado())
        Usuario::getMeta(QStringLiteral("mesa"), pintar);
    setVisible(true);
    bringToFront();
}

void VentanaSeleccionTriunfoTarneeb::ocultar()
{
    setVisible(false);
}

void VentanaSeleccionTriunfoTarneeb::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta(QStringLiteral("eligeOpcion")));
}

platform::View* VentanaSeleccionTriunfoTarneeb::boton(int n) const
{
    return n >= 1 && n <= 4 ? child(QStringLiteral("boton%1").arg(n)) : nullptr;
}

QString VentanaSeleccionTriunfoTarneeb::paloDeBoton(int n)
{
    static const char* const palos[] = {"P", "C", "T", "D"};
    // Button 3 gives palos[2], "T"; a number outside 1 to 4 gives an empty string, on which
    // btnPicked sends nothing.
    return n >= 1 && n <= 4 ? QString::fromLatin1(palos[n - 1]) : QString();
}

void VentanaSeleccionTriunfoTarneeb::btnPicked(int n)
{
    const QString palo = paloDeBoton(n);
    if (palo.isEmpty())
        return;
    dispatchEvent(TrickMuestraEvent(QString::fromLatin1(TrickMuestraEvent::ELEGIR_MUESTRA),
                                    Carta(QStringLiteral("1"), palo)));
}
