/*
 * Offers the King table types and gives each its short text. The numbers 5, 7 and 10 tie
 * populateTipoMesa to textoTipoMesa, so a type added to one needs its case in the other; other
 * values get the base class's text.
 */
#include "trickgame/king/KingRules.h"

void KingRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Sintetico"), 5);
    agregarTipoMesa(QStringLiteral("Semi-Sintetico"), 7);
    agregarTipoMesa(QStringLiteral("Full Game"), 10);
}

QString KingRules::etiquetaPuntos() const
{
    // idioma: etiquetas manos
    return QStringLiteral("manos");
}

QString KingRules::clipMesaMode(const Mesa&) const
{
    return QStringLiteral("modo4jugadoresVersus");
}

QString KingRules::textoTipoMesa(const QString& tipo) const
{
    if (tipo == u"10")
        return QStringLiteral("Full");
    if (tipo == u"7")
        return QStringLiteral("Semi");
    if (tipo == u"5")
        return QStringLiteral("Sint");
    return MesaRules::textoTipoMesa(tipo);
}
