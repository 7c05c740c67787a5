#include "trickgame/pocha/PochaFactory.h"

#include "trickgame/pocha/PochaRules.h"

std::unique_ptr<MesaRules> PochaFactory::nuevoMesaComponent()
{
    return std::make_unique<PochaRules>();
}
