/*
 * One tolerant floor serves both roundings, and writing is a separate step, since corto drops no
 * digits.
 */
#include "UI/mesa/FormatoPaneles.h"

#include <algorithm>
#include <charconv>
#include <cmath>

double FormatoPaneles::piso(double v)
{
    // Relative to the size of the number, so large balances keep their last hundredth.
    const double tolerancia = std::max(1e-9, std::abs(v) * 1e-12);
    return std::floor(v + tolerancia);
}

double FormatoPaneles::saldo(double x)
{
    // Adding 0.0 turns a negative zero into plain zero, which would otherwise print as "-0".
    return piso(x * 100) / 100 + 0.0;
}

double FormatoPaneles::ranking(double x)
{
    return piso(x / 100) / 10 + 0.0;
}

QString FormatoPaneles::corto(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("-");
    // Fixed notation of the smallest doubles runs past 320 characters, so the buffer must stay
    // this large.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString FormatoPaneles::conSigno(double v)
{
    return v > 0 ? QLatin1Char('+') + corto(v) : corto(v);
}
