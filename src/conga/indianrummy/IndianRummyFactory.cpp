#include "conga/indianrummy/IndianRummyFactory.h"

#include "conga/indianrummy/IndianRummyRules.h"

std::unique_ptr<MesaRules> IndianRummyFactory::nuevoMesaComponent()
{
    return std::make_unique<IndianRummyRules>();
}
