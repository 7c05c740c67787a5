/*
 * Offers a "Quick" table type of 1 plus types 20, 50 and 100, and gives the same mode clip for
 * every table.
 */
#include "trickgame/copas/CopasRules.h"

void CopasRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({20, 50, 100});
}

QString CopasRules::clipMesaMode(const Mesa&) const
{
    return QStringLiteral("modo4jugadoresVersus");
}
