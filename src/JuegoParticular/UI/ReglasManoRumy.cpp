/*
 * Gives null both before any rules are registered and when the registered ones do not implement
 * this interface.
 */
#include "JuegoParticular/UI/ReglasManoRumy.h"

#include "core/mesa/MesaRules.h"

ReglasManoRumy* ReglasManoRumy::activas()
{
    return MesaRules::registradas() ? dynamic_cast<ReglasManoRumy*>(&MesaRules::instance()) : nullptr;
}
