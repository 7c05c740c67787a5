#include "trickgame/tarneeb/egypt/EgyptFactory.h"

#include "trickgame/tarneeb/t400/Rules400.h"

std::unique_ptr<MesaRules> EgyptFactory::nuevoMesaComponent()
{
    return std::make_unique<Rules400>();
}
