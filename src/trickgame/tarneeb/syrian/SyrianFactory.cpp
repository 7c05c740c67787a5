#include "trickgame/tarneeb/syrian/SyrianFactory.h"

#include "trickgame/tarneeb/t400/Rules400.h"

std::unique_ptr<MesaRules> SyrianFactory::nuevoMesaComponent()
{
    return std::make_unique<Rules400>();
}
