/*
 * Creates a new conga object on every call. Rules, dealer and scene are returned in unique
 * pointers that own them, while the hand, layout, tile and card views are returned as plain
 * pointers.
 */
#include "conga/CongaFactory.h"

#include "UI/mesa/CartaEspanolaB.h"
#include "conga/CongaDealer.h"
#include "conga/CongaRules.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaClipMesa.h"
#include "conga/UI/CongaLayout.h"

std::unique_ptr<MesaRules> CongaFactory::nuevoMesaComponent()
{
    return std::make_unique<CongaRules>();
}

std::unique_ptr<NetDealer> CongaFactory::nuevoNetDealer()
{
    // The link is created first and handed over to the dealer, so each dealer starts with its own.
    return std::make_unique<CongaDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> CongaFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<CongaScene>(mesa);
}

BazaPropiaParticularJuego* CongaFactory::nuevaBaza()
{
    return new CongaBaza();
}

platform::View* CongaFactory::nuevoLayoutParticular()
{
    return new CongaLayout();
}

clipMesa* CongaFactory::nuevoClipMesa()
{
    return new CongaClipMesa();
}

CartaJuego* CongaFactory::nuevoCartaJuego()
{
    return new CartaEspanolaB(nullptr, true); // the Conga games may play with jokers
}
