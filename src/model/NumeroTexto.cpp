#include "model/NumeroTexto.h"

#include <cmath>
#include <limits>

double NumeroTexto::numero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

bool NumeroTexto::esNumero(const QString& texto)
{
    return !std::isnan(numero(texto));
}

int NumeroTexto::entero(const QString& texto)
{
    return enteroSiHay(texto).value_or(0);
}

std::optional<int> NumeroTexto::enteroSiHay(const QString& texto)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && texto.at(i).isSpace())
        ++i;
    bool negativo = false;
    if (i < n && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+'))) {
        negativo = texto.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype inicio = i;
    qint64 v = 0;
    constexpr qint64 tope = qint64(std::numeric_limits<int>::max()) + 1;
    while (i < n && texto.at(i) >= QLatin1Char('0') && texto.at(i) <= QLatin1Char('9')) {
        if (v < tope)
            v = v * 10 + (texto.at(i).unicode() - '0');
        ++i;
    }
    if (i == inicio)
        return std::nullopt;
    v = std::min(v, tope);
    if (negativo)
        return int(std::max(-v, qint64(std::numeric_limits<int>::min())));
    return int(std::min(v, qint64(std::numeric_limits<int>::max())));
}
