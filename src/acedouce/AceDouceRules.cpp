/*
 * Names one and the same table layout, whatever the table's data.
 */
#include "acedouce/AceDouceRules.h"

QString AceDouceRules::clipMesaMode(const Mesa&) const
{
    return QStringLiteral("modo6JugadoresVersus");
}
