/*
 * Picks the concrete rules, score sheet, dealer, scene, tile and table layout by comparing the
 * current game mode with fixed names. Modes matched by no test fall through to the plain rummy
 * product, so a new mode works without being listed. The mode is read afresh for each product that
 * depends on it, so the products fit together only while Opciones::modalidad() stays the same
 * between calls.
 */
#include "rumy/RumyFactory.h"

#include "JuegoParticular/UI/PuntosBuraco.h"
#include "config/Opciones.h"
#include "core/net/NetDealer.h"
#include "rumy/CanastaMesaRules.h"
#include "rumy/CanastaMesaScene.h"
#include "rumy/CerradoMesaRules.h"
#include "rumy/KanastaMesaRules.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/RumyMesaScene.h"
#include "rumy/TrancaMesaRules.h"
#include "rumy/UI/BuracoClipMesa.h"
#include "rumy/UI/LayoutRumy.h"
#include "rumy/UI/RumyClipMesa.h"
#include "rumy/VornMesaRules.h"
#include "rumy/VornMesaScene.h"

RumyFactory::Escena RumyFactory::escenaDe(const QString& modo)
{
    if (modo == u"vorn")
        return Escena::Vorn;
    for (const char* m : {"canasta", "americancanasta", "kanasta", "tranca", "cerrado", "handandfoot"})
        if (modo == QLatin1StringView(m))
            return Escena::Canasta;
    return Escena::Rumy;
}

bool RumyFactory::tieneTileBuraco(const QString& modo)
{
    // This list is independent of the one in escenaDe, and a mode may be in both: "tranca" gets
    // TrancaMesaRules, CanastaMesaScene and BuracoClipMesa.
    for (const char* m : {"buraco", "buraco_latino", "buraco_pt", "burraco", "burako", "tranca", "cerrado"})
        if (modo == QLatin1StringView(m))
            return true;
    return false;
}

std::unique_ptr<MesaRules> RumyFactory::nuevoMesaComponent()
{
    const QString modo = Opciones::modalidad();
    // The comparisons are exact and case-sensitive; "Canasta" with a capital would end up with
    // RumyMesaRules.
    if (modo == u"canasta" || modo == u"americancanasta")
        return std::make_unique<CanastaMesaRules>();
    if (modo == u"kanasta")
        return std::make_unique<KanastaMesaRules>();
    if (modo == u"tranca")
        return std::make_unique<TrancaMesaRules>();
    if (modo == u"cerrado")
        return std::make_unique<CerradoMesaRules>();
    if (modo == u"vorn")
        return std::make_unique<VornMesaRules>();
    return std::make_unique<RumyMesaRules>();
}

TablaPuntaje* RumyFactory::nuevaTablaPuntaje()
{
    return new TablaResultadosBuraco();
}

std::unique_ptr<NetDealer> RumyFactory::nuevoNetDealer()
{
    return std::make_unique<RumyDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}

std::unique_ptr<MesaScene> RumyFactory::nuevoMesaScene(Mesa* mesa)
{
    // There is no default branch, so the compiler can warn when a new Escena value is not handled.
    // Rumy leaves the switch to reach the common return below.
    switch (escenaDe(Opciones::modalidad())) {
    case Escena::Canasta:
        return std::make_unique<CanastaMesaScene>(mesa);
    case Escena::Vorn:
        return std::make_unique<VornMesaScene>(mesa);
    case Escena::Rumy:
        break;
    }
    return std::make_unique<RumyMesaScene>(mesa);
}

clipMesa* RumyFactory::nuevoClipMesa()
{
    if (tieneTileBuraco(Opciones::modalidad()))
        return new BuracoClipMesa();
    return new RumyClipMesa();
}

platform::View* RumyFactory::nuevoLayoutParticular()
{
    return new LayoutRumy();
}
