/*
 * Shows two named area parts; VornMesaRules runs this first, then hides datosBuraco again.
 */
#include "rumy/TrancaMesaRules.h"

void TrancaMesaRules::setUp(LayoutParticularJuego* area)
{
    mostrarEnArea(area, "datosBuraco", true);
    mostrarEnArea(area, "botonOrdenarColor", true);
}
