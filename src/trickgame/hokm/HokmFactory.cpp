/*
 * Supplies the Hokm versions of the objects a trick-game table is put together from, each method
 * overriding one creation step of the base factory. Rules, dealer and scene are handed over as
 * unique_ptr, while the views come back as raw pointers that the factory does not keep.
 */
#include "trickgame/hokm/HokmFactory.h"

#include "UI/mesa/CartaFrancesaB.h"
#include "core/net/NetDealer.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/hokm/HokmDealer.h"
#include "trickgame/hokm/HokmMesaScene.h"
#include "trickgame/hokm/HokmRules.h"
#include "trickgame/hokm/UI/HokmBaza.h"
#include "trickgame/hokm/UI/HokmLayout.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"

TablaPuntaje* HokmFactory::nuevaTablaPuntaje()
{
    return new TablaPuntosHokm();
}

std::unique_ptr<MesaRules> HokmFactory::nuevoMesaComponent()
{
    return std::make_unique<HokmRules>();
}

platform::View* HokmFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<HokmLayout>();
}

std::unique_ptr<NetDealer> HokmFactory::nuevoNetDealer()
{
    // The link data is asked for at each call, so every dealer gets its own communication handler.
    return std::make_unique<HokmDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> HokmFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<HokmMesaScene>(mesa);
}

BazaPropiaParticularJuego* HokmFactory::nuevaBaza()
{
    return crearEnDosPasos<HokmBaza>();
}

CartaJuego* HokmFactory::nuevoCartaJuego()
{
    return new CartaFrancesaB();
}
