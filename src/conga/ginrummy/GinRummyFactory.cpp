#include "conga/ginrummy/GinRummyFactory.h"

#include "conga/ginrummy/GinRummyRules.h"

std::unique_ptr<MesaRules> GinRummyFactory::nuevoMesaComponent()
{
    return std::make_unique<GinRummyRules>();
}
