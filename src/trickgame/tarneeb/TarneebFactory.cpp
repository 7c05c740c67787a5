/*
 * Supplies the Tarneeb classes a table is made of. Rules, dealer and scene are handed over as
 * owning pointers, while the area and the score sheet are raw pointers created without a parent.
 */
#include "trickgame/tarneeb/TarneebFactory.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/tarneeb/TarneebDealer.h"
#include "trickgame/tarneeb/TarneebMesaScene.h"
#include "trickgame/tarneeb/TarneebRules.h"
#include "trickgame/tarneeb/UI/TablaResultadosTarneeb.h"
#include "trickgame/tarneeb/UI/TarneebLayout.h"

std::unique_ptr<MesaRules> TarneebFactory::nuevoMesaComponent()
{
    return std::make_unique<TarneebRules>();
}

std::unique_ptr<NetDealer> TarneebFactory::nuevoNetDealer()
{
    return std::make_unique<TarneebDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> TarneebFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<TarneebMesaScene>(mesa);
}

platform::View* TarneebFactory::nuevoLayoutParticular()
{
    // The area makes its bid window in completarConstruccion, outside the constructor, so that the
    // virtual hooks reach a derived area; a plain new would not run that step.
    return crearEnDosPasos<TarneebLayout>();
}

TablaPuntaje* TarneebFactory::nuevaTablaPuntaje()
{
    return new TablaResultadosTarneeb();
}
