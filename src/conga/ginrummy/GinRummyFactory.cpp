/*
 * Builds the Gin Rummy versions of the objects a table needs. Rules, dealer and scene are handed
 * over as unique pointers, while the lobby tile and the card are raw pointers that the caller
 * receives. The dealer is built on a communication handler made from the link data.
 */
#include "conga/ginrummy/GinRummyFactory.h"

#include "UI/mesa/CartaFrancesa.h"
#include "conga/ginrummy/GinRummyDealer.h"
#include "conga/ginrummy/GinRummyRules.h"
#include "conga/ginrummy/GinRummyScene.h"
#include "conga/ginrummy/UI/GinRummyClipMesa.h"

std::unique_ptr<MesaRules> GinRummyFactory::nuevoMesaComponent()
{
    return std::make_unique<GinRummyRules>();
}

clipMesa* GinRummyFactory::nuevoClipMesa()
{
    return new GinRummyClipMesa();
}

CartaJuego* GinRummyFactory::nuevoCartaJuego()
{
    return new CartaFrancesa();
}

std::unique_ptr<NetDealer> GinRummyFactory::nuevoNetDealer()
{
    return std::make_unique<GinRummyDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> GinRummyFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<GinRummyScene>(mesa);
}
