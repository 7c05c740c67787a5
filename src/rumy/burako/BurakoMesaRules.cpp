/*
 * Answers each sound query with an index from 6 to 9 into the hand's sound list, and switches the
 * stock graphic to its tile state at setup. The indices must stay in step with that list's order.
 */
#include "rumy/burako/BurakoMesaRules.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"

namespace {
// Indices of the hand's sound list: the tile sounds "reparteFicha1" to "reparteFicha4" at 6 to 9.
enum Sonido { FICHA1 = 6, FICHA2 = 7, FICHA3 = 8, FICHA4 = 9 };
} // namespace

int BurakoMesaRules::getSonidoRobarMuerto(bool usuario) const
{
    // The only sound here that depends on who acts: 7 for the user, 6 otherwise.
    return usuario ? FICHA2 : FICHA1;
}
int BurakoMesaRules::getSonidoRobarCarta(bool) const
{
    return FICHA1;
}
int BurakoMesaRules::getSonidoOrdenarCartas(bool) const
{
    return FICHA3;
}
int BurakoMesaRules::getSonidoRepartirCartas(bool) const
{
    return FICHA3;
}
int BurakoMesaRules::getSonidoRobarPozo(bool) const
{
    return FICHA4;
}
int BurakoMesaRules::getSonidoColocarCarta(bool) const
{
    return FICHA1;
}
int BurakoMesaRules::getSonidoExponerJuego(bool) const
{
    return FICHA2;
}

void BurakoMesaRules::setUp(LayoutParticularJuego* area)
{
    // Without an area there is nothing to search; a missing graphic is likewise skipped.
    if (!area)
        return;
    if (platform::View* mazo = area->findDescendant(QStringLiteral("graficoMazo")))
        mazo->gotoState(QStringLiteral("mburako"));
}
