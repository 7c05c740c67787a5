/*
 * Plugs the vintage classes into the creation hooks of the Conga factory. The dealer and scene are
 * returned as owning pointers; the hand, table area and card are new objects behind raw pointers
 * that the factory does not keep, so the caller must take them over.
 */
#include "conga/vintage/CongaVintageFactory.h"

#include "UI/mesa/CartaEspanolaA.h"
#include "conga/vintage/CongaVintageDealer.h"
#include "conga/vintage/CongaVintageScene.h"
#include "conga/vintage/UI/CongaVintageBaza.h"
#include "conga/vintage/UI/CongaVintageLayout.h"

std::unique_ptr<NetDealer> CongaVintageFactory::nuevoNetDealer()
{
    return std::make_unique<CongaVintageDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> CongaVintageFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<CongaVintageScene>(mesa);
}

BazaPropiaParticularJuego* CongaVintageFactory::nuevaBaza()
{
    return new CongaVintageBaza();
}

platform::View* CongaVintageFactory::nuevoLayoutParticular()
{
    return new CongaVintageLayout();
}

CartaJuego* CongaVintageFactory::nuevoCartaJuego()
{
    return new CartaEspanolaA(nullptr, true); // the Conga games may play with jokers
}
