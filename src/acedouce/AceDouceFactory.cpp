#include "acedouce/AceDouceFactory.h"

#include "acedouce/AceDouceRules.h"

std::unique_ptr<MesaRules> AceDouceFactory::nuevoMesaComponent()
{
    return std::make_unique<AceDouceRules>();
}
