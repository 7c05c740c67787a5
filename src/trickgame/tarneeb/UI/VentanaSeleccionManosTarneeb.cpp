/*
 * Lists the buttons for the base window: 0 for the pass, then MIN_BID to MAX_BID, eight in all
 * with none for 1 to 6.
 */
#include "trickgame/tarneeb/UI/VentanaSeleccionManosTarneeb.h"

namespace {
QList<int> botones()
{
    QList<int> r{0};
    for (int n = VentanaSeleccionManosTarneeb::MIN_BID; n <= VentanaSeleccionManosTarneeb::MAX_BID; ++n)
        r << n;
    return r;
}
} // namespace

VentanaSeleccionManosTarneeb::VentanaSeleccionManosTarneeb(platform::View* parent)
    : VentanaSeleccionManos(QStringLiteral("seleccionMano"), botones(), parent)
{
}
