#include "rumy/burako/BurakoFactory.h"

#include "rumy/burako/BurakoMesaRules.h"

std::unique_ptr<MesaRules> BurakoFactory::nuevoMesaComponent()
{
    return std::make_unique<BurakoMesaRules>();
}
