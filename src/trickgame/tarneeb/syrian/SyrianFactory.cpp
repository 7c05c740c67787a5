/*
 * Creates the parts of a Syrian Tarneeb table. The dealer needs the Syrian scene, and the scene
 * needs the TablaResultados400 sheet; each is found by a cast that gives null for another type, so
 * a derived factory must keep to these types or types derived from them.
 */
#include "trickgame/tarneeb/syrian/SyrianFactory.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/tarneeb/syrian/SyrianDealer.h"
#include "trickgame/tarneeb/syrian/SyrianMesaScene.h"
#include "trickgame/tarneeb/syrian/UI/SyrianLayout.h"
#include "trickgame/tarneeb/syrian/UI/TablaResultados400.h"
#include "trickgame/tarneeb/t400/Rules400.h"

platform::View* SyrianFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<SyrianLayout>();
}

std::unique_ptr<MesaScene> SyrianFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<SyrianMesaScene>(mesa);
}

std::unique_ptr<NetDealer> SyrianFactory::nuevoNetDealer()
{
    return std::make_unique<SyrianDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

TablaPuntaje* SyrianFactory::nuevaTablaPuntaje()
{
    // Created without a parent, so it is up to the caller to place it on the table.
    return new TablaResultados400();
}

std::unique_ptr<MesaRules> SyrianFactory::nuevoMesaComponent()
{
    return std::make_unique<Rules400>();
}
