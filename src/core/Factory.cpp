/*
 * Keeps the registered factory in a static pointer and turns each static creation call into a
 * virtual call on it. Every creation passes through registrado(), so the check for a missing
 * factory lives in one place and a factory must be registered before the first product is asked
 * for. The second half supplies the default products, which stand wherever a family does not
 * override the hook.
 */
#include "core/Factory.h"

#include "ComunicacionLogicaServidor/BajoNivel.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LobbyScene.h"
#include "core/scenes/LoginScene.h"
#include "core/scenes/LogoutScene.h"
#include "core/scenes/MesaScene.h"

#include <stdexcept>

std::unique_ptr<Factory> Factory::instancia_;

Factory::~Factory() = default;

// Takes ownership. Passing null leaves no factory registered, just as reiniciar() does.
void Factory::registerFactory(std::unique_ptr<Factory> factory)
{
    instancia_ = std::move(factory);
}

bool Factory::registrada()
{
    return instancia_ != nullptr;
}

// The reference is good only until the next registerFactory() or reiniciar(), which destroy the
// object behind it; fetch it again for each use instead of storing it.
Factory& Factory::registrado()
{
    if (!instancia_)
        throw std::logic_error(NO_REGISTRADA);
    return *instancia_;
}

void Factory::reiniciar()
{
    instancia_.reset();
}

// ---- static creation operations ----

std::unique_ptr<ManejoComunicacion> Factory::crearManejoComunicacion(const DatosEnlace& datos)
{
    return registrado().nuevoManejoComunicacion(datos);
}
std::unique_ptr<NetDealer> Factory::crearNetDealer()
{
    return registrado().nuevoNetDealer();
}
std::unique_ptr<LoginScene> Factory::crearLoginScene()
{
    return registrado().nuevoLoginScene();
}
std::unique_ptr<LobbyScene> Factory::crearLobbyScene()
{
    return registrado().nuevoLobbyScene();
}
std::unique_ptr<MesaScene> Factory::crearMesaScene(Mesa* mesa)
{
    return registrado().nuevoMesaScene(mesa);
}
std::unique_ptr<LogoutScene> Factory::crearLogoutScene(bool voluntario)
{
    return registrado().nuevoLogoutScene(voluntario);
}
platform::View* Factory::crearLayoutParticular()
{
    return registrado().nuevoLayoutParticular();
}
BazaPropiaParticularJuego* Factory::crearBaza()
{
    return registrado().nuevaBaza();
}
clipMesa* Factory::crearClipMesa()
{
    return registrado().nuevoClipMesa();
}
CartaJuego* Factory::crearCartaJuego()
{
    return registrado().nuevoCartaJuego();
}
PanelGanadores* Factory::crearPanelGanadores()
{
    return registrado().nuevoPanelGanadores();
}
PanelGanadorAbandono* Factory::crearPanelGanadoresAbandono()
{
    return registrado().nuevoPanelGanadoresAbandono();
}
TablaPuntaje* Factory::crearTablaPuntaje()
{
    return registrado().nuevaTablaPuntaje();
}
platform::View* Factory::crearDatosParticularesLayout()
{
    return registrado().nuevoDatosParticularesLayout();
}
std::unique_ptr<MesaRules> Factory::crearMesaComponent()
{
    return registrado().nuevoMesaComponent();
}

// ---- the common products ----

std::unique_ptr<ManejoComunicacion> Factory::nuevoManejoComunicacion(const DatosEnlace& datos)
{
    return std::make_unique<BajoNivel>(datos);
}
std::unique_ptr<NetDealer> Factory::nuevoNetDealer()
{
    // The transport is asked for through the static operation, not built here, so a family that
    // overrides only nuevoManejoComunicacion still gets its own transport inside the common
    // dealer. It also means this hook throws when no factory is registered, even if called on a
    // factory object directly.
    return std::make_unique<NetDealer>(crearManejoComunicacion(NetDealer::datosEnlace()));
}
std::unique_ptr<LoginScene> Factory::nuevoLoginScene()
{
    return std::make_unique<LoginScene>();
}
std::unique_ptr<LobbyScene> Factory::nuevoLobbyScene()
{
    return std::make_unique<LobbyScene>();
}
std::unique_ptr<MesaScene> Factory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<MesaScene>(mesa);
}
std::unique_ptr<LogoutScene> Factory::nuevoLogoutScene(bool voluntario)
{
    return std::make_unique<LogoutScene>(voluntario);
}
platform::View* Factory::nuevoDatosParticularesLayout()
{
    // Null is a normal result here, not a failure, so whoever calls crearDatosParticularesLayout()
    // must test for it before using the view.
    return nullptr;
}
std::unique_ptr<MesaRules> Factory::nuevoMesaComponent()
{
    return std::make_unique<MesaRules>();
}
