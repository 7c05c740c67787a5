// The abstract factory: the fixed failure message, the common products, and a family hook
// replacing one product only.
#include "core/Factory.h"

#include "JuegoParticular/FactoryComun.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "ServicesFixture.h"
#include "UI/lobby/clipMesa.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/TablaPuntaje.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LobbyScene.h"
#include "core/scenes/LoginScene.h"
#include "core/scenes/LogoutScene.h"
#include "core/scenes/MesaScene.h"
#include "model/Mesa.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class Factoria : public testkit::ServicesFixture {
protected:
    // The registered factory is static and would outlive the test, so it is dropped here.
    void TearDown() override { Factory::reiniciar(); }
};

// Overrides a single rule, so `only2Mode()` tells which factory made the rules: true for the
// family, false for the common one.
class ReglasDeFamilia : public MesaRules {
public:
    bool only2Mode() const override { return true; }
};

// Replaces only the hook for the table rules; the other products are inherited from FactoryComun,
// which the last test checks through the login scene.
class FactoryDeFamilia : public FactoryComun {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override { return std::make_unique<ReglasDeFamilia>(); }
};

} // namespace

TEST_F(Factoria, everyCreationFailsWithItsMessageWhileNoFactoryIsRegistered)
{
    Factory::reiniciar();
    // Each lambda discards its product, as only the exception matters.
    // `MesaRules::registerDefault` is in the list because it gets its rules from the factory and
    // must fail in the same way.
    const std::function<void()> creaciones[] = {
        [] { Factory::crearNetDealer(); },
        [] { Factory::crearLoginScene(); },
        [] { Factory::crearLobbyScene(); },
        [] { Factory::crearMesaScene(nullptr); },
        [] { Factory::crearLogoutScene(true); },
        [] { Factory::crearLayoutParticular(); },
        [] { Factory::crearBaza(); },
        [] { Factory::crearClipMesa(); },
        [] { Factory::crearCartaJuego(); },
        [] { Factory::crearPanelGanadores(); },
        [] { Factory::crearPanelGanadoresAbandono(); },
        [] { Factory::crearTablaPuntaje(); },
        [] { Factory::crearDatosParticularesLayout(); },
        [] { Factory::crearMesaComponent(); },
        [] { MesaRules::registerDefault(); },
    };
    for (const auto& crear : creaciones) {
        try {
            crear();
            // Reached only when the call did not throw. ADD_FAILURE is not fatal, so the loop
            // still tries the remaining creations.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "No factory registered");
        }
    }
}

TEST_F(Factoria, theCommonFactoryMakesTheCommonProducts)
{
    Factory::registerFactory(std::make_unique<FactoryComun>());
    EXPECT_EQ(Factory::crearLoginScene()->type(), "LoginScene");
    EXPECT_EQ(Factory::crearLobbyScene()->type(), "LobbyScene");
    // The scene keeps a pointer to this table. Being declared first, the table is destroyed after
    // the scene.
    Mesa mesa(QStringLiteral("m1"));
    const auto escena = Factory::crearMesaScene(&mesa);
    EXPECT_EQ(escena->type(), "MesaScene");
    EXPECT_EQ(escena->mesa(), &mesa);
    EXPECT_TRUE(Factory::crearLogoutScene(true)->voluntario());
    EXPECT_FALSE(Factory::crearLogoutScene(false)->voluntario());

    // The views come back as raw pointers that the caller must free, hence the unique_ptr here and
    // the plain deletes below.
    std::unique_ptr<platform::View> area(Factory::crearLayoutParticular());
    EXPECT_NE(dynamic_cast<LayoutParticularJuego*>(area.get()), nullptr);
    std::unique_ptr<CartaJuego> carta(Factory::crearCartaJuego());
    EXPECT_NE(dynamic_cast<CartaFrancesa*>(carta.get()), nullptr);
    EXPECT_FALSE(carta->bounds().isEmpty()); // it shows the back
    // For these five it is enough that creation does not throw; the product is deleted at once.
    delete Factory::crearBaza();
    delete Factory::crearClipMesa();
    delete Factory::crearPanelGanadores();
    delete Factory::crearPanelGanadoresAbandono();
    delete Factory::crearTablaPuntaje();
    // The common factory has no such product and answers null instead of throwing, so callers must
    // be ready for null.
    EXPECT_EQ(Factory::crearDatosParticularesLayout(), nullptr);
    const auto reglas = Factory::crearMesaComponent();
    // `typeid` on the dereferenced pointer gives the dynamic type and demands exactly MesaRules; a
    // dynamic_cast would also accept a derived class.
    EXPECT_EQ(typeid(*reglas), typeid(MesaRules));
}

TEST_F(Factoria, aFamilyHookReplacesItsProductAndANewRegistrationReplacesTheFactory)
{
    Factory::registerFactory(std::make_unique<FactoryDeFamilia>());
    // The rules are made by the factory registered at this moment, so the registration has to come
    // first.
    MesaRules::registerDefault();
    EXPECT_TRUE(MesaRules::instance().only2Mode());
    EXPECT_EQ(Factory::crearLoginScene()->type(), "LoginScene");

    Factory::registerFactory(std::make_unique<FactoryComun>());
    // Registering the rules again after the factory changed swaps the family's object for the
    // common one, and `only2Mode()` turns false.
    MesaRules::registerDefault();
    EXPECT_FALSE(MesaRules::instance().only2Mode());
    // The fixture's TearDown resets only the factory, so the rules registered here have to be
    // dropped by the test itself.
    MesaRules::reiniciar();
}
