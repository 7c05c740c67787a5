#pragma once

#include <memory>

class BazaPropiaParticularJuego;
class CartaJuego;
class clipMesa;
class LobbyScene;
class LoginScene;
class LogoutScene;
class ManejoComunicacion;
class Mesa;
class MesaRules;
class MesaScene;
class NetDealer;
class PanelGanadorAbandono;
class PanelGanadores;
class TablaPuntaje;
struct DatosEnlace;

namespace platform {
class View;
}

// The abstract factory: the one place where a game family decides which classes the common code
// uses. The common code calls the static creation operations; each forwards to a protected hook
// of the registered factory. This class's hooks make the common classes of the core; the common
// views come from `FactoryComun`, which each family's factory extends (or another family
// factory), overriding only the hooks whose products differ.
//
// Every product is new and belongs to the caller: views go into the display tree that will own
// them, the other products come as unique pointers.
class Factory {
public:
    static constexpr auto NO_REGISTRADA = "No factory registered";

    Factory() = default;
    virtual ~Factory();
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // Makes the factory the registered one, replacing (and destroying) any earlier one.
    static void registerFactory(std::unique_ptr<Factory> factory);
    static bool registrada();
    // The registered factory; throws std::logic_error("No factory registered") while none is.
    static Factory& registrado();
    // Drops the registered factory (tests, shutdown).
    static void reiniciar();

    // Each of these throws std::logic_error("No factory registered") while none is registered.
    static std::unique_ptr<ManejoComunicacion> crearManejoComunicacion(const DatosEnlace& datos);
    static std::unique_ptr<NetDealer> crearNetDealer();
    static std::unique_ptr<LoginScene> crearLoginScene();
    static std::unique_ptr<LobbyScene> crearLobbyScene();
    static std::unique_ptr<MesaScene> crearMesaScene(Mesa* mesa);
    static std::unique_ptr<LogoutScene> crearLogoutScene(bool voluntario);
    // The table area, as a plain view.
    static platform::View* crearLayoutParticular();
    static BazaPropiaParticularJuego* crearBaza();
    static clipMesa* crearClipMesa();
    // A card sprite without a card: it shows the back.
    static CartaJuego* crearCartaJuego();
    static PanelGanadores* crearPanelGanadores();
    static PanelGanadorAbandono* crearPanelGanadoresAbandono();
    static TablaPuntaje* crearTablaPuntaje();
    // A family's own table data view; none by default.
    static platform::View* crearDatosParticularesLayout();
    static std::unique_ptr<MesaRules> crearMesaComponent();

protected:
    virtual std::unique_ptr<ManejoComunicacion> nuevoManejoComunicacion(const DatosEnlace& datos);
    virtual std::unique_ptr<NetDealer> nuevoNetDealer();
    virtual std::unique_ptr<LoginScene> nuevoLoginScene();
    virtual std::unique_ptr<LobbyScene> nuevoLobbyScene();
    virtual std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa);
    virtual std::unique_ptr<LogoutScene> nuevoLogoutScene(bool voluntario);
    virtual platform::View* nuevoLayoutParticular() = 0;
    virtual BazaPropiaParticularJuego* nuevaBaza() = 0;
    virtual clipMesa* nuevoClipMesa() = 0;
    virtual CartaJuego* nuevoCartaJuego() = 0;
    virtual PanelGanadores* nuevoPanelGanadores() = 0;
    virtual PanelGanadorAbandono* nuevoPanelGanadoresAbandono() = 0;
    virtual TablaPuntaje* nuevaTablaPuntaje() = 0;
    virtual platform::View* nuevoDatosParticularesLayout();
    virtual std::unique_ptr<MesaRules> nuevoMesaComponent();

private:
    static std::unique_ptr<Factory> instancia_;
};
