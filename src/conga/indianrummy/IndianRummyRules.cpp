/*
 * Adjusts the table rules: stakes are counted in whole units, there are no table types, and the
 * lobby tile mode follows the number of seats.
 */
#include "conga/indianrummy/IndianRummyRules.h"

#include "model/Mesa.h"

#include <cmath>

void IndianRummyRules::populateTipoMesa() {}

double IndianRummyRules::getApuestaBase() const
{
    // Part units are dropped: 1300 gives 10, 1000 gives 7, and a stake under 130 gives 0.
    return std::floor(MesaRules::getApuestaBase() / UNIDAD_APUESTA);
}

double IndianRummyRules::getApuestaMaxima() const
{
    return std::floor(MesaRules::getApuestaMaxima() / UNIDAD_APUESTA);
}

QString IndianRummyRules::textoTipoMesa(const QString&) const
{
    return {};
}

QString IndianRummyRules::clipMesaMode(const Mesa& mesa) const
{
    switch (mesa.maxJugadores()) {
    case 3:
        return QStringLiteral("modo3Jug");
    case 4:
        return QStringLiteral("modo4jugadoresVersus");
    case 5:
        return QStringLiteral("modo5Jugadores");
    case 6:
        return QStringLiteral("modo6JugadoresVersus");
    default:
        return MesaRules::clipMesaMode(mesa);
    }
}
