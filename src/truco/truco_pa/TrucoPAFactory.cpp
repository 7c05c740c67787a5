#include "truco/truco_pa/TrucoPAFactory.h"

#include "truco/truco_pa/TrucoPARules.h"

std::unique_ptr<MesaRules> TrucoPAFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoPARules>();
}
