#include "rumy/TrancaMesaRules.h"

QString TrancaMesaRules::getEtiquetaPuntosEspecial() const
{
    // idioma: etiquetas 3rojos
    return QStringLiteral("3rojos");
}

void TrancaMesaRules::setUp(LayoutParticularJuego* area)
{
    mostrarEnArea(area, "datosBuraco", true);
    mostrarEnArea(area, "botonOrdenarColor", true);
}
