/*
 * Supplies the two parts in which 400 differs from the Syrian factory: its table area and its
 * rules.
 */
#include "trickgame/tarneeb/t400/Factory400.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/tarneeb/t400/Rules400.h"
#include "trickgame/tarneeb/t400/UI/Layout400.h"

platform::View* Factory400::nuevoLayoutParticular()
{
    return crearEnDosPasos<Layout400>();
}

std::unique_ptr<MesaRules> Factory400::nuevoMesaComponent()
{
    return std::make_unique<Rules400>();
}
