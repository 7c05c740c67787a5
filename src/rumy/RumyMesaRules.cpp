#include "rumy/RumyMesaRules.h"

void RumyMesaRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({1000, 1500, 2000, 3000, 4000, 5000});
}
