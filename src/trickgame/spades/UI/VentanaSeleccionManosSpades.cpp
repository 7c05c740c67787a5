/*
 * Gives the base window its view name and one button number for each value from 0, the pass, up to
 * MAX_BID.
 */
#include "trickgame/spades/UI/VentanaSeleccionManosSpades.h"

QList<int> VentanaSeleccionManosSpades::botones()
{
    QList<int> r;
    for (int n = 0; n <= MAX_BID; ++n)
        r << n;
    return r;
}

VentanaSeleccionManosSpades::VentanaSeleccionManosSpades(platform::View* parent)
    : VentanaSeleccionManos(QStringLiteral("seleccionMano"), botones(), parent)
{
}
