/*
 * Offers the Hokm table types: "Quick" with 1, then 3, 5 and 7.
 */
#include "trickgame/hokm/HokmRules.h"

void HokmRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({3, 5, 7});
}
