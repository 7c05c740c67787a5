/*
 * Registers the table kinds: Quick, with value 1, then 11 and 31.
 */
#include "trickgame/tarneeb/TarneebRules.h"

void TarneebRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({11, 31});
}
