#include "trickgame/tarneeb/t400/Factory400.h"

#include "trickgame/tarneeb/t400/Rules400.h"

std::unique_ptr<MesaRules> Factory400::nuevoMesaComponent()
{
    return std::make_unique<Rules400>();
}
