/*
 * Builds the Indian Rummy versions of the objects a table needs: its own rules, dealer, scene and
 * hand, with the plain lobby tile and French cards. The dealer is built on a communication handler
 * made from the link data, and the scene on the table it is given.
 */
#include "conga/indianrummy/IndianRummyFactory.h"

#include "UI/lobby/clipMesa.h"
#include "UI/mesa/CartaFrancesa.h"
#include "conga/indianrummy/IndianRummyDealer.h"
#include "conga/indianrummy/IndianRummyRules.h"
#include "conga/indianrummy/IndianRummyScene.h"
#include "conga/indianrummy/UI/IndianRummyBaza.h"

std::unique_ptr<MesaRules> IndianRummyFactory::nuevoMesaComponent()
{
    return std::make_unique<IndianRummyRules>();
}

std::unique_ptr<NetDealer> IndianRummyFactory::nuevoNetDealer()
{
    return std::make_unique<IndianRummyDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> IndianRummyFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<IndianRummyScene>(mesa);
}

BazaPropiaParticularJuego* IndianRummyFactory::nuevaBaza()
{
    return new IndianRummyBaza();
}

clipMesa* IndianRummyFactory::nuevoClipMesa()
{
    return new clipMesa();
}

CartaJuego* IndianRummyFactory::nuevoCartaJuego()
{
    return new CartaFrancesa();
}
