/*
 * Creates the objects a Truco table is built from, a fresh one per call, and keeps none of them.
 * The dealer, the scene and the rules are handed over as owning pointers, the views as plain ones.
 */
#include "truco/TrucoFactory.h"

#include "UI/mesa/CartaEspanolaA.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoRules.h"
#include "truco/TrucoScene.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TrucoBaza.h"
#include "truco/UI/TrucoClipMesa.h"

std::unique_ptr<NetDealer> TrucoFactory::nuevoNetDealer()
{
    // The link is created from the data NetDealer holds and moved into the dealer, which owns it
    // from then on.
    return std::make_unique<TrucoDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> TrucoFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<TrucoScene>(mesa);
}

platform::View* TrucoFactory::nuevoLayoutParticular()
{
    return new LayoutParticularTruco();
}

BazaPropiaParticularJuego* TrucoFactory::nuevaBaza()
{
    return new TrucoBaza();
}

clipMesa* TrucoFactory::nuevoClipMesa()
{
    return new TrucoClipMesa();
}

CartaJuego* TrucoFactory::nuevoCartaJuego()
{
    return new CartaEspanolaA();
}

std::unique_ptr<MesaRules> TrucoFactory::nuevoMesaComponent()
{
    return std::make_unique<TrucoRules>();
}
