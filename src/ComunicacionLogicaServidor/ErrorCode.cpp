/*
 * Splits an error text at its first capital "E"; "17E102E5" gives channel "17" and code "102", and
 * the rest is ignored.
 */
#include "ComunicacionLogicaServidor/ErrorCode.h"

QString ErrorCode::getChannel(const QString& error)
{
    const qsizetype e = error.indexOf(QLatin1Char('E'));
    return e < 0 ? error : error.left(e);
}

QString ErrorCode::getCode(const QString& error)
{
    const qsizetype e = error.indexOf(QLatin1Char('E'));
    if (e < 0)
        return {};
    const qsizetype fin = error.indexOf(QLatin1Char('E'), e + 1);
    return fin < 0 ? error.mid(e + 1) : error.mid(e + 1, fin - e - 1);
}
