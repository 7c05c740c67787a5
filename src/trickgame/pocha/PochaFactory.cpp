/*
 * Supplies the concrete Pocha classes through the creation hooks of the base factory. Rules,
 * dealer and scene are returned as unique pointers, so the caller owns them; the views are
 * returned as raw pointers. The layout and the hand go through crearEnDosPasos, while the results
 * grid is constructed directly.
 */
#include "trickgame/pocha/PochaFactory.h"

#include "core/net/NetDealer.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/pocha/PochaDealer.h"
#include "trickgame/pocha/PochaMesaScene.h"
#include "trickgame/pocha/PochaRules.h"
#include "trickgame/pocha/UI/PochaBaza.h"
#include "trickgame/pocha/UI/PochaLayout.h"
#include "trickgame/pocha/UI/TablaResultadosPocha.h"

std::unique_ptr<MesaRules> PochaFactory::nuevoMesaComponent()
{
    return std::make_unique<PochaRules>();
}

std::unique_ptr<NetDealer> PochaFactory::nuevoNetDealer()
{
    return std::make_unique<PochaDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> PochaFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<PochaMesaScene>(mesa);
}

platform::View* PochaFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<PochaLayout>();
}

BazaPropiaParticularJuego* PochaFactory::nuevaBaza()
{
    return crearEnDosPasos<PochaBaza>();
}

TablaPuntaje* PochaFactory::nuevaTablaPuntaje()
{
    return new TablaResultadosPocha();
}
