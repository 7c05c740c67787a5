#include "rumy/CanastaMesaRules.h"

QString CanastaMesaRules::getEtiquetaPuntosEspecial() const
{
    // idioma: etiquetas 3rojos
    return QStringLiteral("3rojos");
}

void CanastaMesaRules::setUp(LayoutParticularJuego* area)
{
    mostrarEnArea(area, "datosBuraco", false);
    mostrarEnArea(area, "botonOrdenarColor", false);
    mostrarEnArea(area, "campoPozo", false);
}
