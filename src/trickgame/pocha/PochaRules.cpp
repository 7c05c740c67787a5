/*
 * Registers two table types by name and number, and gives every table the same display mode.
 */
#include "trickgame/pocha/PochaRules.h"

void PochaRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 32);
    agregarTipoMesa(QStringLiteral("Full"), 40);
}

QString PochaRules::clipMesaMode(const Mesa&) const
{
    return QStringLiteral("modo4jugadoresVersus");
}
