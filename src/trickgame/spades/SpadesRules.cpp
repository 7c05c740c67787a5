/*
 * Registers Quick under "1" and the other three types under their own text; "0" is read back as
 * Quick too.
 */
#include "trickgame/spades/SpadesRules.h"

void SpadesRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), QStringLiteral("1"));
    for (const char* puntos : {"200", "300", "500"})
        agregarTipoMesa(QString::fromLatin1(puntos), QString::fromLatin1(puntos));
}

QString SpadesRules::textoTipoMesa(const QString& tipo) const
{
    return tipo == u"0" ? QStringLiteral("Quick") : TrickGameRules::textoTipoMesa(tipo);
}
