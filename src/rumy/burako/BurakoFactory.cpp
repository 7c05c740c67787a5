/*
 * Supplies the tile versions of the table rules, card and own hand. The card and hand are raw
 * pointers created without a parent argument, so the caller takes them over.
 */
#include "rumy/burako/BurakoFactory.h"

#include "UI/mesa/FichaBurako.h"
#include "rumy/burako/BurakoBaza.h"
#include "rumy/burako/BurakoMesaRules.h"

std::unique_ptr<MesaRules> BurakoFactory::nuevoMesaComponent()
{
    return std::make_unique<BurakoMesaRules>();
}

CartaJuego* BurakoFactory::nuevoCartaJuego()
{
    return new FichaBurako();
}

BazaPropiaParticularJuego* BurakoFactory::nuevaBaza()
{
    return new BurakoBaza();
}
