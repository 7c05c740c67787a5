#include "trickgame/TrickGameFactory.h"

#include "trickgame/TrickGameRules.h"

std::unique_ptr<MesaRules> TrickGameFactory::nuevoMesaComponent()
{
    return std::make_unique<TrickGameRules>();
}
