/*
 * Creates the King versions of the parts that the trick-game factory leaves open.
 */
#include "trickgame/king/KingFactory.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/king/KingDealer.h"
#include "trickgame/king/KingMesaScene.h"
#include "trickgame/king/KingRules.h"
#include "trickgame/king/UI/KingLayout.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"

TablaPuntaje* KingFactory::nuevaTablaPuntaje()
{
    return new TablaPuntajeKing();
}

std::unique_ptr<MesaRules> KingFactory::nuevoMesaComponent()
{
    return std::make_unique<KingRules>();
}

std::unique_ptr<NetDealer> KingFactory::nuevoNetDealer()
{
    // The dealer is built around its communication handler, made here from the shared link data.
    return std::make_unique<KingDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> KingFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<KingMesaScene>(mesa);
}

platform::View* KingFactory::nuevoLayoutParticular()
{
    // KingLayout creates its auction window in completarConstruccion, not in its constructor, so
    // it goes through the two-step helper.
    return crearEnDosPasos<KingLayout>();
}
