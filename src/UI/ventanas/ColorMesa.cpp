/*
 * Keeps one replaceable lookup for the whole process and answers with no colour while none is set.
 */
#include "UI/ventanas/ColorMesa.h"

namespace {
ColorMesa::Consulta& consulta()
{
    static ColorMesa::Consulta c;
    return c;
}
} // namespace

void ColorMesa::setConsulta(Consulta c)
{
    consulta() = std::move(c);
}

std::optional<QString> ColorMesa::consultar()
{
    if (!consulta())
        return std::nullopt;
    return consulta()();
}
