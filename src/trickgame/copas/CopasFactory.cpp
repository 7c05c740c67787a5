#include "trickgame/copas/CopasFactory.h"

#include "trickgame/copas/CopasRules.h"

std::unique_ptr<MesaRules> CopasFactory::nuevoMesaComponent()
{
    return std::make_unique<CopasRules>();
}
