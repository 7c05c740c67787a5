#include "truco/truco_uy/TrucoUYFactory.h"

#include "truco/truco_uy/TrucoUYRules.h"

std::unique_ptr<MesaRules> TrucoUYFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoUYRules>();
}
