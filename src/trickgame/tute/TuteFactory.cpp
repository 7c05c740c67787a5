/*
 * Chooses the Tute class for each part of the table. The parts find each other by cast: the dealer
 * looks for a TuteMesaScene, and the scene for the Tute area, hand and sheet. A derived factory
 * that puts in an unrelated class therefore makes those look-ups null, and the calls that depend
 * on them are skipped.
 */
#include "trickgame/tute/TuteFactory.h"

#include "UI/mesa/CartaEspanolaB.h"
#include "core/net/NetDealer.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/tute/TuteDealer.h"
#include "trickgame/tute/TuteGameRules.h"
#include "trickgame/tute/TuteMesaScene.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"
#include "trickgame/tute/UI/TuteBaza.h"

CartaJuego* TuteFactory::nuevoCartaJuego()
{
    return new CartaEspanolaB();
}

BazaPropiaParticularJuego* TuteFactory::nuevaBaza()
{
    return crearEnDosPasos<TuteBaza>();
}

std::unique_ptr<NetDealer> TuteFactory::nuevoNetDealer()
{
    return std::make_unique<TuteDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaRules> TuteFactory::nuevoMesaComponent()
{
    return std::make_unique<TuteGameRules>();
}

std::unique_ptr<MesaScene> TuteFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<TuteMesaScene>(mesa);
}

platform::View* TuteFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<LayoutParticularTute>();
}

TablaPuntaje* TuteFactory::nuevaTablaPuntaje()
{
    return new TablaPuntosCabrero();
}
