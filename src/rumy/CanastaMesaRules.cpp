/*
 * Switches off three named parts of the table area during set-up.
 */
#include "rumy/CanastaMesaRules.h"

void CanastaMesaRules::setUp(LayoutParticularJuego* area)
{
    mostrarEnArea(area, "datosBuraco", false);
    mostrarEnArea(area, "botonOrdenarColor", false);
    mostrarEnArea(area, "campoPozo", false);
}
