/*
 * Builds the list of bids, both ends included, and passes it to the general bid window, which does
 * the rest.
 */
#include "trickgame/tarneeb/syrian/UI/VentanaSeleccionManos400.h"

namespace {
QList<int> botones()
{
    QList<int> r;
    for (int n = VentanaSeleccionManos400::MIN_BID; n <= VentanaSeleccionManos400::MAX_BID; ++n)
        r << n;
    return r;
}
} // namespace

VentanaSeleccionManos400::VentanaSeleccionManos400(platform::View* parent)
    : VentanaSeleccionManos(QStringLiteral("seleccionMano"), botones(), parent)
{
}
