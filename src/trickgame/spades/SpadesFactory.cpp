/*
 * Supplies the Spades dealer, area, scene, score table and rules to the trick-game factory. The
 * unique pointers hand ownership to the caller; the area and the score table are returned as raw
 * pointers, the table without a parent.
 */
#include "trickgame/spades/SpadesFactory.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/spades/SpadesDealer.h"
#include "trickgame/spades/SpadesMesaScene.h"
#include "trickgame/spades/SpadesRules.h"
#include "trickgame/spades/UI/SpadesLayout.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"

std::unique_ptr<NetDealer> SpadesFactory::nuevoNetDealer()
{
    return std::make_unique<SpadesDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

platform::View* SpadesFactory::nuevoLayoutParticular()
{
    // SpadesLayout makes its bid window in completarConstruccion, not in its constructor.
    return crearEnDosPasos<SpadesLayout>();
}

std::unique_ptr<MesaScene> SpadesFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<SpadesMesaScene>(mesa);
}

TablaPuntaje* SpadesFactory::nuevaTablaPuntaje()
{
    return new TablaResultadosSpades();
}

std::unique_ptr<MesaRules> SpadesFactory::nuevoMesaComponent()
{
    return std::make_unique<SpadesRules>();
}
