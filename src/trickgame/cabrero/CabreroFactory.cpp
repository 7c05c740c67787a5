#include "trickgame/cabrero/CabreroFactory.h"

#include "trickgame/cabrero/CabreroGameRules.h"

std::unique_ptr<MesaRules> CabreroFactory::nuevoMesaComponent()
{
    return std::make_unique<CabreroGameRules>();
}
