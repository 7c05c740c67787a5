/*
 * Creates the objects that make up one game variant, each hook returning a new one. The dealer,
 * scene and rules come back as owning pointers; the table area and the card are raw pointers made
 * without a parent, left to the caller to place.
 */
#include "truco/truco_pa/TrucoPAFactory.h"

#include "UI/mesa/CartaFrancesa.h"
#include "truco/UI/LayoutTrucoPA.h"
#include "truco/truco_pa/TrucoPADealer.h"
#include "truco/truco_pa/TrucoPARules.h"
#include "truco/truco_pa/TrucoPAScene.h"

std::unique_ptr<NetDealer> TrucoPAFactory::nuevoNetDealer()
{
    return std::make_unique<TrucoPADealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> TrucoPAFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<TrucoPAScene>(mesa);
}

platform::View* TrucoPAFactory::nuevoLayoutParticular()
{
    return new LayoutTrucoPA();
}

CartaJuego* TrucoPAFactory::nuevoCartaJuego()
{
    return new CartaFrancesa();
}

std::unique_ptr<MesaRules> TrucoPAFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoPARules>();
}
