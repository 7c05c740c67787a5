/*
 * Reads single arguments of a server message as numbers, ranged integers or photo addresses,
 * leaving the parsing to NumeroTexto and DireccionSegura.
 */
#include "core/net/ArgumentosMensaje.h"

#include "model/DireccionSegura.h"
#include "model/NumeroTexto.h"

#include <cmath>

// Numbers are read where they lie in the message; no string is made for them.
double ArgumentosMensaje::numero(int i) const
{
    return NumeroTexto::numero(datos_.vista(i));
}

int ArgumentosMensaje::entero(int i, LimitesDealer::Rango rango) const
{
    return NumeroTexto::enteroEntre(datos_.vista(i), rango.minimo, rango.maximo);
}

std::optional<int> ArgumentosMensaje::enteroEn(int i, LimitesDealer::Rango rango) const
{
    return NumeroTexto::enteroEn(datos_.vista(i), rango.minimo, rango.maximo);
}

std::optional<double> ArgumentosMensaje::numeroPresente(int i) const
{
    const QStringView t = datos_.vista(i).trimmed();
    // An absent or blank argument ends here, so the caller can tell it from a sent 0; text that is
    // no number gives none as well, at the NaN test.
    if (t.isEmpty())
        return std::nullopt;
    const double v = NumeroTexto::numero(t);
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

QString ArgumentosMensaje::foto(int i) const
{
    return DireccionSegura::de(texto(i));
}
