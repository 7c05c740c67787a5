/*
 * Builds the Spades bid window and the emblem behind it, and links the window to the scene.
 * pedirContrato shows the window, the picked bid arrives as an event, and elegirContrato passes it
 * to the scene and closes the window. The score sheet belongs to the base area; setUp tells it how
 * many seats there are so that it can title its sides.
 */
#include "trickgame/spades/UI/SpadesLayout.h"

#include "UI/Idioma.h"
#include "platform/SuitPaths.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/spades/SpadesMesaScene.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"
#include "trickgame/spades/UI/VentanaSeleccionManosSpades.h"

#include <QPainter>

namespace {

// The bid window's place in its drawing: with the offset, centred over the table.
constexpr QPointF SITIO_VENTANA{46, -30};
constexpr double LADO_PICA = 150;

void pintarPica(QPainter& p, const QRectF& caja)
{
    // The spade is inset by 10 on each side, so a box of 150 leaves 130 for it; alpha 38 of 255
    // keeps it faint.
    p.fillPath(platform::SuitPaths::spade(caja.adjusted(10, 10, -10, -10)), QColor(0, 0, 0, 38));
}

} // namespace

SpadesLayout::SpadesLayout(platform::View* parent) : LayoutParticularTrickGame(parent) {}

void SpadesLayout::completarConstruccion()
{
    // Makes the rest of the build happen once: a repeated call runs the base step and stops there.
    const bool primera = !seleccionMano_;
    LayoutParticularTrickGame::completarConstruccion();
    if (!primera)
        return;
    crearSeleccionContrato();
    if (platform::View* pica = child(QStringLiteral("picaFondo"))) {
        marcaDeFondo(pica, LADO_PICA, QStringLiteral("SpadesLayout/picaFondo"), pintarPica);
        pica->setVisible(true);
        // Index 0 is the bottom of the drawing order, which keeps the emblem behind the other
        // children.
        addChildAt(pica, 0);
    }
    // Needed after the window is made, as its pass button gets its "nil" label here.
    etiquetar();
}

void SpadesLayout::crearSeleccionContrato()
{
    seleccionMano_ = new VentanaSeleccionManosSpades(this);
    // The sum puts the window at (181, 170).
    seleccionMano_->setPos(SITIO_VENTANA + DESPLAZAMIENTO_VENTANA);
    seleccionMano_->setVisible(false);
    seleccionMano_->addEventListener(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), this,
                                     &SpadesLayout::elegirContrato);
}

void SpadesLayout::setUp(Mesa* mesa)
{
    LayoutParticularTrickGame::setUp(mesa);
    // Without a table the sheet is titled as for two seats.
    if (TablaResultadosSpades* t = tablaResultadosSpades())
        t->setMode(mesa ? mesa->maxJugadores() : 2);
}

void SpadesLayout::pedirContrato(int, int)
{
    if (!seleccionMano_)
        return;
    seleccionMano_->mostrar();
    seleccionMano_->etiquetar();
}

void SpadesLayout::ocultarSeleccionMano()
{
    if (seleccionMano_)
        seleccionMano_->ocultar();
}

TablaResultadosSpades* SpadesLayout::tablaResultadosSpades() const
{
    return qobject_cast<TablaResultadosSpades*>(tablaPuntaje());
}

SpadesMesaScene* SpadesLayout::spadesDelegate() const
{
    return qobject_cast<SpadesMesaScene*>(trickGameDelegate.data());
}

void SpadesLayout::etiquetar()
{
    LayoutParticularTrickGame::etiquetar();
    // The base may ask for labels before the window exists, hence the check.
    if (seleccionMano_)
        if (BotonSeleccionManos* pasar = seleccionMano_->botonPasar())
            pasar->etiquetar(Idioma::getEtiqueta(QStringLiteral("nil")));
}

void SpadesLayout::elegirContrato(const TrickContratoEvent& e)
{
    if (SpadesMesaScene* d = spadesDelegate())
        d->mesaSpades_pickContrato(e.contrato);
    // The window closes even when there is no Spades scene to take the bid.
    ocultarSeleccionMano();
}
