/*
 * Supplies the Hand and Foot classes wherever the rummy factory asks for a part. Rules, dealer and
 * scene pass to the caller as owning pointers; the hand is a plain new object that the factory
 * keeps no hold of.
 */
#include "rumy/handandfoot/HandAndFootFactory.h"

#include "rumy/handandfoot/HandAndFootBaza.h"
#include "rumy/handandfoot/HandAndFootDealer.h"
#include "rumy/handandfoot/HandAndFootMesaScene.h"
#include "rumy/handandfoot/HandAndFootRules.h"

std::unique_ptr<MesaRules> HandAndFootFactory::nuevoMesaComponent()
{
    return std::make_unique<HandAndFootRules>();
}

std::unique_ptr<NetDealer> HandAndFootFactory::nuevoNetDealer()
{
    return std::make_unique<HandAndFootDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> HandAndFootFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<HandAndFootMesaScene>(mesa);
}

BazaPropiaParticularJuego* HandAndFootFactory::nuevaBaza()
{
    return new HandAndFootBaza();
}
