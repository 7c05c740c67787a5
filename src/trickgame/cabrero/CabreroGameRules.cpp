/*
 * Registers the table types on offer and picks the lobby tile's mode, where any seat count but
 * three gets the four-player one.
 */
#include "trickgame/cabrero/CabreroGameRules.h"

#include "model/Mesa.h"

void CabreroGameRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({3, 5});
}

QString CabreroGameRules::clipMesaMode(const Mesa& mesa) const
{
    return mesa.maxJugadores() == 3 ? QStringLiteral("modo3Jug") : QStringLiteral("modo4jugadoresVersus");
}
