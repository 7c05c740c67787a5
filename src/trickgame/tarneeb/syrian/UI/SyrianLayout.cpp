/*
 * Puts a window of numbered bids in place of Tarneeb's and fills its labels. The virtual minimo
 * and descripcion decide the lowest bid and the text under each number, so a derived area can
 * change both without repeating the request or labelling code.
 */
#include "trickgame/tarneeb/syrian/UI/SyrianLayout.h"

#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/tarneeb/syrian/UI/VentanaSeleccionManos400.h"

SyrianLayout::SyrianLayout(platform::View* parent) : TarneebLayout(parent) {}

void SyrianLayout::crearSeleccionContrato()
{
    ponerSeleccionMano(new VentanaSeleccionManos400(), SITIO_MANOS);
}

int SyrianLayout::minimo(int) const
{
    return VentanaSeleccionManos400::MIN_BID;
}

QString SyrianLayout::descripcion(int) const
{
    return {};
}

void SyrianLayout::pedirContrato(int n, int)
{
    if (!seleccionMano_)
        return;
    // The window is given the number just below the lowest bid: here minimo returns 2 for any n,
    // so 1 is passed.
    seleccionMano_->setMinimum(minimo(n) - 1);
    seleccionMano_->mostrar();
    seleccionMano_->etiquetar();
}

void SyrianLayout::ocultarSeleccionMano()
{
    if (seleccionMano_)
        seleccionMano_->ocultar();
}

void SyrianLayout::etiquetarSeleccionMano()
{
    if (!seleccionMano_)
        return;
    for (int n = VentanaSeleccionManos400::MIN_BID; n <= VentanaSeleccionManos400::MAX_BID; ++n)
        if (BotonSeleccionManos* b = seleccionMano_->boton(n))
            b->etiquetar(QString::number(n), descripcion(n));
}
