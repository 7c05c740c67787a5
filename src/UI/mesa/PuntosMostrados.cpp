/*
 * Both the parsing of score text and the writing of sums pass through one clamp, acotar.
 */
#include "UI/mesa/PuntosMostrados.h"

#include "core/net/LimitesDealer.h"

#include <algorithm>

namespace PuntosMostrados {

int leer(QStringView texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Digits too long for a qint64 fail to parse and read 0, not the maximum.
    return ok ? acotar(n) : 0;
}

int acotar(qint64 suma)
{
    return int(std::clamp<qint64>(suma, LimitesDealer::PUNTOS.minimo, LimitesDealer::PUNTOS.maximo));
}

QString texto(qint64 suma)
{
    return QString::number(acotar(suma));
}

} // namespace PuntosMostrados
