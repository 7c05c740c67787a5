/*
 * Supplies three table lengths to the shared Truco rules.
 */
#include "truco/truco_ve/TrucoVERules.h"

void TrucoVERules::populateTipoMesa()
{
    agregarTiposMesa({12, 24, 32});
}
