#include "trickgame/spades/SpadesFactory.h"

#include "trickgame/spades/SpadesRules.h"

std::unique_ptr<MesaRules> SpadesFactory::nuevoMesaComponent()
{
    return std::make_unique<SpadesRules>();
}
