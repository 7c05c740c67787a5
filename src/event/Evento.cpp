/*
 * Formats events as text; the multi-argument arg() leaves any %1 inside a type untouched.
 */
#include "event/Evento.h"

namespace {
QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QString Evento::toString() const
{
    return QStringLiteral("[%1 type=\"%2\" bubbles=%3 cancelable=%4]")
        .arg(nombreClase(), type, flag(bubbles), flag(cancelable));
}
