/*
 * Makes the Ace-Deuce objects, a new one at each call, and keeps no hold on them. They find one
 * another later through dynamic casts, so a dealer, scene, slot or area of another family would
 * leave those lookups null or make the scene's set-up throw.
 */
#include "acedouce/AceDouceFactory.h"

#include "acedouce/AceDouceDealer.h"
#include "acedouce/AceDouceMesaScene.h"
#include "acedouce/AceDouceRules.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "acedouce/UI/AceDouceLayout.h"
#include "trickgame/UI/DosPasos.h"

std::unique_ptr<NetDealer> AceDouceFactory::nuevoNetDealer()
{
    return std::make_unique<AceDouceDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> AceDouceFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<AceDouceMesaScene>(mesa);
}

std::unique_ptr<MesaRules> AceDouceFactory::nuevoMesaComponent()
{
    return std::make_unique<AceDouceRules>();
}

BazaPropiaParticularJuego* AceDouceFactory::nuevaBaza()
{
    return crearEnDosPasos<AceDouceBaza>();
}

platform::View* AceDouceFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<AceDouceLayout>();
}
