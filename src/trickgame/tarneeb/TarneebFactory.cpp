#include "trickgame/tarneeb/TarneebFactory.h"

#include "trickgame/tarneeb/TarneebRules.h"

std::unique_ptr<MesaRules> TarneebFactory::nuevoMesaComponent()
{
    return std::make_unique<TarneebRules>();
}
