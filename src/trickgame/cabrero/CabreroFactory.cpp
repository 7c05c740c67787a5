/*
 * Creates the objects that are particular to this game, handing over the rules, dealer and scene
 * as unique_ptr and the hand and score table as raw pointers.
 */
#include "trickgame/cabrero/CabreroFactory.h"

#include "core/net/NetDealer.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/cabrero/CabreroDealer.h"
#include "trickgame/cabrero/CabreroGameRules.h"
#include "trickgame/cabrero/CabreroMesaScene.h"
#include "trickgame/cabrero/UI/CabreroBaza.h"
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"

std::unique_ptr<MesaRules> CabreroFactory::nuevoMesaComponent()
{
    return std::make_unique<CabreroGameRules>();
}

std::unique_ptr<NetDealer> CabreroFactory::nuevoNetDealer()
{
    return std::make_unique<CabreroDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> CabreroFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<CabreroMesaScene>(mesa);
}

BazaPropiaParticularJuego* CabreroFactory::nuevaBaza()
{
    // A virtual call inside the base constructor would not reach CabreroBaza's overrides, hence
    // the separate second step.
    return crearEnDosPasos<CabreroBaza>();
}

TablaPuntaje* CabreroFactory::nuevaTablaPuntaje()
{
    return new VentanaListaPerdedores();
}
