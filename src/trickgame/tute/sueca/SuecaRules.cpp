/*
 * Registers the "Quick" table type with 1, then types 3, 4 and 5.
 */
#include "trickgame/tute/sueca/SuecaRules.h"

void SuecaRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({3, 4, 5});
}
