/*
 * Offers four point totals and picks the tile mode for three or four seats, leaving other counts
 * to MesaRules.
 */
#include "conga/CongaRules.h"

#include "model/Mesa.h"

void CongaRules::populateTipoMesa()
{
    agregarTiposMesa({20, 50, 100, 150});
}

QString CongaRules::clipMesaMode(const Mesa& mesa) const
{
    switch (mesa.maxJugadores()) {
    case 3:
        return QStringLiteral("modo3JugDatos");
    case 4:
        return QStringLiteral("modo4JugDatos");
    default:
        return MesaRules::clipMesaMode(mesa);
    }
}
