/*
 * Compares, classifies and prints cards purely by their texts, so "1" and "01" are different
 * values.
 */
#include "model/Carta.h"

bool Carta::equals(const Carta& other) const
{
    return palo == other.palo && valor == other.valor && mazo == other.mazo;
}

// Hearts and cups share one letter, so one test covers both.
bool Carta::esRoja(const Carta* carta)
{
    return carta && (carta->palo == QLatin1String(CORAZON) || carta->palo == QLatin1String(DIAMANTE));
}

QString Carta::toString() const
{
    return QLatin1Char('[') + valor + QLatin1Char('|') + palo + QLatin1Char('|') + mazo + QLatin1Char(']');
}
