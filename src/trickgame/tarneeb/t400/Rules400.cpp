/*
 * Offers the table types of plain Tarneeb plus one more, 41.
 */
#include "trickgame/tarneeb/t400/Rules400.h"

void Rules400::populateTipoMesa()
{
    TarneebRules::populateTipoMesa();
    agregarTiposMesa({41});
}
