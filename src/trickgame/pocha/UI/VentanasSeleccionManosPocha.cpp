/*
 * Feeds one shared kind of window with two bid lists; hasta(10) gives the eleven bids 0 to 10, and
 * a negative maximum would give none.
 */
#include "trickgame/pocha/UI/VentanasSeleccionManosPocha.h"

namespace {
QList<int> hasta(int maximo)
{
    QList<int> r;
    for (int n = 0; n <= maximo; ++n)
        r << n;
    return r;
}
} // namespace

VentanaSeleccionManosPocha::VentanaSeleccionManosPocha(platform::View* parent)
    : VentanaSeleccionManos(QStringLiteral("seleccionMano"), hasta(MAX_BID), parent)
{
}

VentanaSeleccionManosPodrida::VentanaSeleccionManosPodrida(platform::View* parent)
    : VentanaSeleccionManos(QStringLiteral("seleccionMano"), hasta(MAX_BID), parent)
{
}
