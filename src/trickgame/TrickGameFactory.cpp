/*
 * Builds the parts the trick games have in common: table area, rules, dealer, scene, own hand and
 * table clip. A game's factory overrides only the ones it changes.
 */
#include "trickgame/TrickGameFactory.h"

#include "trickgame/TrickGameDealer.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/TrickGameRules.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/UI/TrickClipMesa.h"

platform::View* TrickGameFactory::nuevoLayoutParticular()
{
    // The area and the hand are made through crearEnDosPasos, the table clip with plain new.
    return crearEnDosPasos<LayoutParticularTrickGame>();
}

std::unique_ptr<MesaRules> TrickGameFactory::nuevoMesaComponent()
{
    return std::make_unique<TrickGameRules>();
}

std::unique_ptr<NetDealer> TrickGameFactory::nuevoNetDealer()
{
    // The dealer is given a connection of its own, made from the link data NetDealer holds.
    return std::make_unique<TrickGameDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> TrickGameFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<TrickGameMesaScene>(mesa);
}

BazaPropiaParticularJuego* TrickGameFactory::nuevaBaza()
{
    return crearEnDosPasos<TrickBaza>();
}

clipMesa* TrickGameFactory::nuevoClipMesa()
{
    return new TrickClipMesa();
}
