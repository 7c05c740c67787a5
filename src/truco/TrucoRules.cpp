/*
 * Fills in the game lengths offered for a table.
 */
#include "truco/TrucoRules.h"

void TrucoRules::populateTipoMesa()
{
    agregarTiposMesa({10, 20, 30, 40});
}
