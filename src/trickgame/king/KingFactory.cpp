#include "trickgame/king/KingFactory.h"

#include "trickgame/king/KingRules.h"

std::unique_ptr<MesaRules> KingFactory::nuevoMesaComponent()
{
    return std::make_unique<KingRules>();
}
