/*
 * Reads numbers from texts in two ways: numero() needs the whole text to be a number, while the
 * integer readers take the leading digits and ignore the rest. The integer readers all rest on
 * enteroAncho(), and differ in whether they clamp its result or reject it.
 */
#include "model/NumeroTexto.h"

#include <algorithm>
#include <cmath>
#include <limits>

double NumeroTexto::numero(QStringView texto)
{
    const QStringView t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

bool NumeroTexto::esNumero(QStringView texto)
{
    return !std::isnan(numero(texto));
}

int NumeroTexto::entero(QStringView texto)
{
    return enteroEntre(texto, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> NumeroTexto::enteroSiHay(QStringView texto)
{
    const std::optional<qint64> v = enteroAncho(texto);
    if (!v)
        return std::nullopt;
    return int(std::clamp<qint64>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<qint64> NumeroTexto::enteroAncho(QStringView texto)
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
    for (; i < n && texto.at(i) >= QLatin1Char('0') && texto.at(i) <= QLatin1Char('9'); ++i)
        v = std::min(v * 10 + (texto.at(i).unicode() - '0'), TOPE_ANCHO); // v <= 10^15: no overflow
    // A sign alone is not a number: "-" gives none, while "-12a3" stops at the letter and gives
    // -12.
    if (i == inicio)
        return std::nullopt;
    return negativo ? -v : v;
}

int NumeroTexto::enteroEntre(QStringView texto, int minimo, int maximo)
{
    // The default 0 is put in before clamping, so a text without digits gives 2 for the range 2 to
    // 6.
    return int(std::clamp<qint64>(enteroAncho(texto).value_or(0), minimo, maximo));
}

std::optional<int> NumeroTexto::enteroEn(QStringView texto, int minimo, int maximo)
{
    const std::optional<qint64> v = enteroAncho(texto);
    if (!v || *v < minimo || *v > maximo)
        return std::nullopt;
    return int(*v);
}
