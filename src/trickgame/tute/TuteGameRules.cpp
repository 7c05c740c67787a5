/*
 * Offers tables of 1 ("Quick"), 3 and 5, counted in hands.
 */
#include "trickgame/tute/TuteGameRules.h"

void TuteGameRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({3, 5});
}

QString TuteGameRules::etiquetaPuntos() const
{
    // idioma: etiquetas manos
    return QStringLiteral("manos");
}
