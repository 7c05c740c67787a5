#include "trickgame/hokm/HokmFactory.h"

#include "trickgame/hokm/HokmRules.h"

std::unique_ptr<MesaRules> HokmFactory::nuevoMesaComponent()
{
    return std::make_unique<HokmRules>();
}
