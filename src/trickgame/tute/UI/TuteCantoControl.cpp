/*
 * Zeroes the four suit counts, adding entries not yet present.
 */
#include "trickgame/tute/UI/TuteCantoControl.h"

void TuteCantoControl::limpiar()
{
    for (const char* palo : {ORO, COPA, ESPADA, BASTO})
        cantos_[QLatin1String(palo)] = 0;
}
