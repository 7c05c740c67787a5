/*
 * Keeps the labels and values of the two-side sheet, which stays visible through clearing and mode
 * changes. Its label method is registered with Idioma in the constructor.
 */
#include "trickgame/hokm/UI/TablaPuntosHokm.h"

#include "UI/Idioma.h"

TablaPuntosHokm::TablaPuntosHokm(platform::View* parent) : HojaPuntosTrick(2, parent)
{
    Idioma::registrar(this, &TablaPuntosHokm::etiquetar);
}

void TablaPuntosHokm::etiquetar()
{
    etiquetarFilas();
}

void TablaPuntosHokm::ocultar()
{
    // Setting true here makes a common request to hide the sheet harmless.
    setVisible(true);
}

void TablaPuntosHokm::limpiar()
{
    vaciarValores();
}

void TablaPuntosHokm::setMode()
{
    limpiar();
    etiquetar();
    setVisible(true);
}

void TablaPuntosHokm::cargarDatos(int, int, const QVariantList& valores)
{
    escribirRondas(valores);
}
