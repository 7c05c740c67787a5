#include "conga/CongaFactory.h"

#include "conga/CongaRules.h"

std::unique_ptr<MesaRules> CongaFactory::nuevoMesaComponent()
{
    return std::make_unique<CongaRules>();
}
