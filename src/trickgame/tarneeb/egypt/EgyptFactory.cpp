/*
 * Creates the parts of an Egyptian Tarneeb table. Dealer, scene and table area find each other by
 * casting to their Egyptian types, and a failed cast silently drops the call, so these three must
 * be exchanged together.
 */
#include "trickgame/tarneeb/egypt/EgyptFactory.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/tarneeb/egypt/EgyptDealer.h"
#include "trickgame/tarneeb/egypt/EgyptMesaScene.h"
#include "trickgame/tarneeb/egypt/UI/EgyptLayout.h"
#include "trickgame/tarneeb/t400/Rules400.h"

std::unique_ptr<NetDealer> EgyptFactory::nuevoNetDealer()
{
    return std::make_unique<EgyptDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> EgyptFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<EgyptMesaScene>(mesa);
}

platform::View* EgyptFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<EgyptLayout>();
}

std::unique_ptr<MesaRules> EgyptFactory::nuevoMesaComponent()
{
    return std::make_unique<Rules400>();
}
