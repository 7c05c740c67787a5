#include "core/net/ArgumentosMensaje.h"

#include "model/DireccionSegura.h"
#include "model/NumeroTexto.h"

#include <cmath>

double ArgumentosMensaje::numero(int i) const
{
    return NumeroTexto::numero(texto(i));
}

int ArgumentosMensaje::entero(int i, LimitesDealer::Rango rango) const
{
    return NumeroTexto::enteroEntre(texto(i), rango.minimo, rango.maximo);
}

std::optional<int> ArgumentosMensaje::enteroEn(int i, LimitesDealer::Rango rango) const
{
    return NumeroTexto::enteroEn(texto(i), rango.minimo, rango.maximo);
}

std::optional<double> ArgumentosMensaje::numeroPresente(int i) const
{
    const QString t = texto(i).trimmed();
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
