#include "trickgame/tute/TuteFactory.h"

#include "trickgame/tute/TuteGameRules.h"

std::unique_ptr<MesaRules> TuteFactory::nuevoMesaComponent()
{
    return std::make_unique<TuteGameRules>();
}
