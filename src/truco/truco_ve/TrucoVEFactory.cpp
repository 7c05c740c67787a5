/*
 * Replaces just the rules object; the scene comes from TrucoFactory.
 */
#include "truco/truco_ve/TrucoVEFactory.h"

#include "truco/truco_ve/TrucoVERules.h"

std::unique_ptr<MesaRules> TrucoVEFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoVERules>();
}
