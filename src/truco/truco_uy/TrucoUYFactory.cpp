/*
 * Builds the scene and the rules for a table, handing ownership of both to the caller.
 */
#include "truco/truco_uy/TrucoUYFactory.h"

#include "truco/truco_uy/TrucoUYRules.h"
#include "truco/truco_uy/TrucoUYScene.h"

std::unique_ptr<MesaScene> TrucoUYFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<TrucoUYScene>(mesa);
}

std::unique_ptr<MesaRules> TrucoUYFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoUYRules>();
}
