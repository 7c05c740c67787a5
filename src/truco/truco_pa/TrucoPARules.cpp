/*
 * Supplies a single table length, 12, for the shared Truco rules.
 */
#include "truco/truco_pa/TrucoPARules.h"

void TrucoPARules::populateTipoMesa()
{
    agregarTiposMesa({12});
}
