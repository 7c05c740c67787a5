#include "truco/TrucoFactory.h"

#include "truco/TrucoRules.h"

std::unique_ptr<MesaRules> TrucoFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoRules>();
}
