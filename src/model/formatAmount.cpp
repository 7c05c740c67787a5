/*
 * Picks the unit from the largest down and lets one helper cut the digits.
 */
#include "model/formatAmount.h"

#include <algorithm>
#include <cmath>

namespace {
QString corto(double amount, double unidad, QLatin1Char letra)
{
    const double enteros = std::floor(amount / unidad);
    const double resto = amount - enteros * unidad;
    // 2,345,678,901 leaves 345,678,901, or 34.56 hundredths of a billion, so 34. The clamp keeps a
    // rounding slip in the division from giving 100, a third digit.
    const int centesimos = std::clamp(int(std::floor(resto / (unidad / 100))), 0, 99);
    return QString::number(enteros, 'f', 0) + QLatin1Char('.') +
           QStringLiteral("%1").arg(centesimos, 2, 10, QLatin1Char('0')) + letra;
}
} // namespace

QString formatAmount(double amount)
{
    if (!std::isfinite(amount))
        return {};
    // Negative amounts pass neither limit, so -5,000,000 is written in full.
    if (amount > 999'999'999)
        return corto(amount, 1e9, QLatin1Char('B'));
    if (amount > 999'999)
        return corto(amount, 1e6, QLatin1Char('M'));
    if (amount == 0)
        return QStringLiteral("0"); // also -0
    if (amount == std::floor(amount))
        return QString::number(amount, 'f', 0);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3.
    return QString::number(amount, 'g', 15);
}
