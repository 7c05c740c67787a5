#include "trickgame/tute/sueca/SuecaFactory.h"

#include "trickgame/tute/sueca/SuecaRules.h"

std::unique_ptr<MesaRules> SuecaFactory::nuevoMesaComponent()
{
    return std::make_unique<SuecaRules>();
}
