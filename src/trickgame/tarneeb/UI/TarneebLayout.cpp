/*
 * Runs the bid and trump windows of the table area. Both start hidden; a request from the scene
 * shows one, the window's event comes back here, and the choice goes through the scene to the
 * dealer. A bid also closes its window here, whereas the trump window is hidden by
 * ocultarSeleccionMuestra or when the table is cleared. Derived areas change the bid window and
 * its labels through two virtual hooks, both reached from completarConstruccion.
 */
#include "trickgame/tarneeb/UI/TarneebLayout.h"

#include "UI/Idioma.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/events/TrickMuestraEvent.h"
#include "trickgame/tarneeb/TarneebMesaScene.h"
#include "trickgame/tarneeb/UI/VentanaSeleccionManosTarneeb.h"

TarneebLayout::TarneebLayout(platform::View* parent) : LayoutParticularTrickGame(parent) {}

void TarneebLayout::completarConstruccion()
{
    LayoutParticularTrickGame::completarConstruccion();
    // The flag lets this method be called again: without it a second bid window would be added and
    // take the place of the first.
    if (contratoCreado_)
        return;
    contratoCreado_ = true;
    // The window must exist before etiquetar runs, since the labelling skips a missing one.
    crearSeleccionContrato();
    etiquetar();
}

TarneebMesaScene* TarneebLayout::tarneebDelegate() const
{
    return qobject_cast<TarneebMesaScene*>(trickGameDelegate.data());
}

void TarneebLayout::crearSeleccionTriunfo()
{
    seleccionTriunfo_ = new VentanaSeleccionTriunfoTarneeb(this);
    seleccionTriunfo_->setPos(SITIO_TRIUNFO);
    seleccionTriunfo_->setVisible(false);
    seleccionTriunfo_->addEventListener(QString::fromLatin1(TrickMuestraEvent::ELEGIR_MUESTRA), this,
                                        &TarneebLayout::elegirMuestra);
}

void TarneebLayout::ponerSeleccionMano(VentanaSeleccionManos* ventana, const QPointF& sitio)
{
    // The pointer serves requests, labels and hiding, so a derived area that brings its window
    // through here needs no code of its own for them. The window arrives without a parent and
    // joins the area by addChild.
    seleccionMano_ = ventana;
    addChild(ventana);
    ventana->setPos(sitio);
    ventana->setVisible(false);
    ventana->addEventListener(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), this,
                              &TarneebLayout::elegirContrato);
}

void TarneebLayout::crearSeleccionContrato()
{
    ponerSeleccionMano(new VentanaSeleccionManosTarneeb(), SITIO_MANOS);
}

void TarneebLayout::pedirContrato(int n, int prohibido)
{
    if (!seleccionMano_)
        return;
    // The limits are set before the window is shown, so it does not open with those of an earlier
    // request.
    seleccionMano_->setMinimum(n);
    seleccionMano_->disable(prohibido);
    seleccionMano_->mostrar();
    seleccionMano_->etiquetar();
}

void TarneebLayout::limpiarMesa()
{
    LayoutParticularTrickGame::limpiarMesa();
    // Clearing also withdraws a request still open; either window may not have been created yet.
    if (seleccionTriunfo_)
        seleccionTriunfo_->ocultar();
    if (seleccionMano_)
        seleccionMano_->ocultar();
}

void TarneebLayout::pedirMuestra()
{
    if (!seleccionTriunfo_)
        return;
    seleccionTriunfo_->mostrar();
    seleccionTriunfo_->etiquetar();
    // The bid window is a child of the same area and sits at the same height, so the trump window
    // is raised above it.
    seleccionTriunfo_->bringToFront();
}

void TarneebLayout::etiquetar()
{
    LayoutParticularTrickGame::etiquetar();
    etiquetarSeleccionMano();
}

void TarneebLayout::etiquetarSeleccionMano()
{
    if (!seleccionMano_)
        return;
    for (int n = VentanaSeleccionManosTarneeb::MIN_BID; n <= VentanaSeleccionManosTarneeb::MAX_BID; ++n)
        if (BotonSeleccionManos* b = seleccionMano_->boton(n))
            b->etiquetar(QString::number(n), {});
    // idioma: etiquetas pasar
    if (BotonSeleccionManos* p = seleccionMano_->botonPasar())
        p->etiquetar(Idioma::getEtiqueta(QStringLiteral("pasar")), {});
}

void TarneebLayout::elegirContrato(const TrickContratoEvent& e)
{
    if (TarneebMesaScene* d = tarneebDelegate())
        d->mesaTarneeb_pickContrato(e.contrato);
    // The window closes even when there is no scene to take the bid.
    ocultarSeleccionMano();
}

void TarneebLayout::elegirMuestra(const TrickMuestraEvent& e)
{
    if (TarneebMesaScene* d = tarneebDelegate())
        d->mesaTarneeb_pickMuestra(e.carta);
}

void TarneebLayout::ocultarSeleccionMuestra()
{
    if (seleccionTriunfo_)
        seleccionTriunfo_->ocultar();
}

void TarneebLayout::ocultarSeleccionMano()
{
    if (seleccionMano_)
        seleccionMano_->ocultar();
}
