/*
 * Supplies the trick-game factory with the Hearts versions of its parts by overriding its creation
 * hooks. Dealer, scene and rules are handed over as owning pointers, while the table area, hand
 * and card face are returned as raw pointers.
 */
#include "trickgame/copas/CopasFactory.h"

#include "UI/mesa/CartaFrancesaD.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/copas/CopasDealer.h"
#include "trickgame/copas/CopasMesaScene.h"
#include "trickgame/copas/CopasRules.h"
#include "trickgame/copas/UI/CopasBaza.h"
#include "trickgame/copas/UI/CopasLayout.h"

platform::View* CopasFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<CopasLayout>();
}

std::unique_ptr<NetDealer> CopasFactory::nuevoNetDealer()
{
    // The communication handler is built first from NetDealer's link data, because the dealer
    // takes it in its constructor.
    return std::make_unique<CopasDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> CopasFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<CopasMesaScene>(mesa);
}

BazaPropiaParticularJuego* CopasFactory::nuevaBaza()
{
    return crearEnDosPasos<CopasBaza>();
}

std::unique_ptr<MesaRules> CopasFactory::nuevoMesaComponent()
{
    return std::make_unique<CopasRules>();
}

CartaJuego* CopasFactory::nuevoCartaJuego()
{
    return new CartaFrancesaD();
}
