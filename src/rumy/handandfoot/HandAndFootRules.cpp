/*
 * Offers four table types, Quick for 1 and then 2, 3 and 4.
 */
#include "rumy/handandfoot/HandAndFootRules.h"

void HandAndFootRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({2, 3, 4});
}

QString HandAndFootRules::etiquetaPuntos() const
{
    // idioma: etiquetas manos
    return QStringLiteral("manos");
}
