// The four Truco factories' products by mode, the rules, the lobby tile and the voices' names.
#include "ClienteConfigurado.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/lobby/clipMesa.h"
#include "UI/mesa/CartaEspanolaA.h"
#include "UI/mesa/CartaFrancesa.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "core/scenes/MesaScene.h"
#include "model/Mesa.h"
#include "platform/SoundLibrary.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/TrucoRules.h"
#include "truco/TrucoScene.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/LayoutTrucoPA.h"
#include "truco/UI/TrucoBaza.h"
#include "truco/UI/TrucoClipMesa.h"
#include "truco/VocesTruco.h"
#include "truco/truco_pa/TrucoPADealer.h"
#include "truco/truco_pa/TrucoPAFactory.h"
#include "truco/truco_pa/TrucoPARules.h"
#include "truco/truco_pa/TrucoPAScene.h"
#include "truco/truco_uy/TrucoUYFactory.h"
#include "truco/truco_uy/TrucoUYRules.h"
#include "truco/truco_uy/TrucoUYScene.h"
#include "truco/truco_ve/TrucoVEFactory.h"
#include "truco/truco_ve/TrucoVERules.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// Each test swaps process-wide state (the configured client, the registered factory, the rules),
// so the tests reach it through modo() and TearDown wipes it for the next one. As a member, fx
// exists before the test body runs and is destroyed only after TearDown.
class TrucoFamilia : public ::testing::Test {
protected:
    void TearDown() override
    {
        testkit::reiniciarCliente();
        // With no receiver named, this deletes at once every object waiting on deleteLater(). It
        // follows the reset so that whatever the reset releases that way goes too, while the
        // services in fx still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Switches the client to mode m and takes ownership of f. It may be called several times in
    // one test, because it first drops what the previous call installed. The order matters: the
    // mode and the factory have to be in place before the default rules are registered, or the
    // rules would be chosen from the state just reset.
    void modo(const QString& m, std::unique_ptr<Factory> f)
    {
        testkit::reiniciarCliente();
        testkit::configurarCliente(
            {{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}, {"modalidadWeb", m}});
        Factory::registerFactory(std::move(f));
        MesaRules::registerDefault();
    }
    testkit::FakeServices fx;
};

// Lists the match lengths the current rules offer, in the order they offer them. An option whose
// data isn't a number would show up as 0 and so break the comparison.
QList<int> largos()
{
    QList<int> r;
    for (const OpcionMesa& o : MesaRules::instance().tipoMesa())
        r << o.data.toInt();
    return r;
}

} // namespace

// Checks for each mode the exact class of five products, plus the lobby tile that all the modes
// share.
TEST_F(TrucoFamilia, eachModeInstallsItsProducts)
{
    // The types are held by reference because std::type_info can't be copied; the objects typeid
    // returns last until the program ends.
    struct Caso {
        const char* modo;
        int factoria; // 0 base, 1 Venezuela, 2 Uruguay, 3 Paraguay
        const std::type_info& reglas;
        const std::type_info& escena;
        const std::type_info& dealer;
        const std::type_info& area;
        const std::type_info& carta;
    };
    // Several modes share one factory: the three base rows expect identical products, and so do
    // the two Uruguay ones. Venezuela differs from the base in its rules alone, Uruguay in rules
    // and scene, and Paraguay in all five columns.
    const Caso casos[] = {
        {"truco_ar", 0, typeid(TrucoRules), typeid(TrucoScene), typeid(TrucoDealer),
         typeid(LayoutParticularTruco), typeid(CartaEspanolaA)},
        {"truco_ar2", 0, typeid(TrucoRules), typeid(TrucoScene), typeid(TrucoDealer),
         typeid(LayoutParticularTruco), typeid(CartaEspanolaA)},
        {"truco_bo", 0, typeid(TrucoRules), typeid(TrucoScene), typeid(TrucoDealer),
         typeid(LayoutParticularTruco), typeid(CartaEspanolaA)},
        {"truco_ve", 1, typeid(TrucoVERules), typeid(TrucoScene), typeid(TrucoDealer),
         typeid(LayoutParticularTruco), typeid(CartaEspanolaA)},
        {"truco_uy", 2, typeid(TrucoUYRules), typeid(TrucoUYScene), typeid(TrucoDealer),
         typeid(LayoutParticularTruco), typeid(CartaEspanolaA)},
        {"truco_uy2", 2, typeid(TrucoUYRules), typeid(TrucoUYScene), typeid(TrucoDealer),
         typeid(LayoutParticularTruco), typeid(CartaEspanolaA)},
        {"truco_pa", 3, typeid(TrucoPARules), typeid(TrucoPAScene), typeid(TrucoPADealer),
         typeid(LayoutTrucoPA), typeid(CartaFrancesa)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        std::unique_ptr<Factory> f;
        // A new factory is needed in every round, since modo() takes it over.
        switch (c.factoria) {
        case 1:
            f = std::make_unique<TrucoVEFactory>();
            break;
        case 2:
            f = std::make_unique<TrucoUYFactory>();
            break;
        case 3:
            f = std::make_unique<TrucoPAFactory>();
            break;
        default:
            f = std::make_unique<TrucoFactory>();
        }
        modo(QLatin1String(c.modo), std::move(f));
        // Applied to a polymorphic object, typeid gives its real class, and the comparison is
        // exact: a TrucoPADealer in a base row would fail even if it derives from TrucoDealer.
        EXPECT_EQ(typeid(MesaRules::instance()), c.reglas);
        // Declared before the scene that receives its address, so it is destroyed after it.
        Mesa mesa("m1");
        const auto escena = Factory::crearMesaScene(&mesa);
        EXPECT_EQ(typeid(*escena), c.escena);
        const auto dealer = Factory::crearNetDealer();
        EXPECT_EQ(typeid(*dealer), c.dealer);
        // This product, the card and the tile come as raw pointers and are owned here at once, so
        // each round frees its own.
        std::unique_ptr<platform::View> area(Factory::crearLayoutParticular());
        EXPECT_EQ(typeid(*area), c.area);
        // The cast runs on the Paraguay row too, so LayoutTrucoPA has to remain a
        // LayoutParticularTruco. The area must already have its trucoBaza as it leaves the
        // factory, before any table data reaches it.
        EXPECT_NE(qobject_cast<LayoutParticularTruco*>(area.get())->trucoBaza(), nullptr);
        std::unique_ptr<CartaJuego> carta(Factory::crearCartaJuego());
        EXPECT_EQ(typeid(*carta), c.carta);
        std::unique_ptr<clipMesa> tile(Factory::crearClipMesa());
        // Unlike the typeid checks, this one would also accept a subclass of TrucoClipMesa.
        EXPECT_NE(dynamic_cast<TrucoClipMesa*>(tile.get()), nullptr);
    }
}

// Goes through four modes in one test; each modo() call replaces the rules that the previous block
// examined.
TEST_F(TrucoFamilia, theRulesOfEachMode)
{
    modo("truco_ar", std::make_unique<TrucoFactory>());
    // Used only up to the next modo() call. The later blocks ask instance() again, so none of them
    // reads the rules of an earlier mode.
    const MesaRules& ar = MesaRules::instance();
    EXPECT_EQ(largos(), (QList<int>{10, 20, 30, 40}));
    EXPECT_TRUE(ar.permiteElegirFlor());
    EXPECT_TRUE(ar.has6Mode());
    EXPECT_TRUE(ar.permitirChatEquiposMesa());
    EXPECT_TRUE(ar.terminarTodosLosTurnos());
    // Six seats: the partners (2 and 4 places after the user) at seats 6 and 5.
    EXPECT_EQ(ar.puesto_fix_6(), (QList<int>{1, 3, 6, 2, 5, 4}));
    // With the user at position 0, position 2 is two places on and index 2 of the list above holds
    // 6; position 4 leads to index 4, which holds 5.
    EXPECT_EQ(ar.puestoEnVista(2, 0, 6), 6);
    EXPECT_EQ(ar.puestoEnVista(4, 0, 6), 5);

    modo("truco_ve", std::make_unique<TrucoVEFactory>());
    EXPECT_EQ(largos(), (QList<int>{12, 24, 32}));
    EXPECT_FALSE(MesaRules::instance().has6Mode());
    EXPECT_FALSE(MesaRules::instance().permiteElegirFlor());

    modo("truco_uy", std::make_unique<TrucoUYFactory>());
    EXPECT_FALSE(MesaRules::instance().permiteElegirFlor());
    EXPECT_TRUE(MesaRules::instance().has6Mode());

    // Paraguay offers a single length, yet the list still has to hold that one entry.
    modo("truco_pa", std::make_unique<TrucoPAFactory>());
    EXPECT_EQ(largos(), (QList<int>{12}));
    EXPECT_FALSE(MesaRules::instance().has6Mode());
    EXPECT_FALSE(MesaRules::instance().terminarTodosLosTurnos());
    EXPECT_TRUE(MesaRules::instance().permitirChatEquiposMesa());
}

// The tile is built directly instead of through the factory, and is read by the names of its
// parts.
TEST_F(TrucoFamilia, theTileFacesTheSidesAndShowsTheFlowerOnlyWithTheFourthOption)
{
    struct Caso {
        const char* modo;
        const char* params;
        bool flor;
    };
    // The flower needs a 1 in the fourth field. A 0 hides it, and so does a text that stops after
    // three fields, which must be accepted. The Paraguay row has the 1 and still expects no
    // flower.
    const Caso casos[] = {
        {"truco_ar", "0;30;1;1", true}, {"truco_ar", "0;30;1;0", false}, {"truco_ar", "0;30;1", false},
        {"truco_uy", "0;30;1;1", true}, {"truco_pa", "0;12;1;1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.params);
        // The base factory serves every row, Uruguay and Paraguay included, so the different
        // results come from the configured mode and not from the factory's class.
        modo(QLatin1String(c.modo), std::make_unique<TrucoFactory>());
        Mesa mesa("m4");
        // The seat count and parameters go in before setup(), which is what passes the table to
        // the tile.
        mesa.setMaxJugadores(4);
        mesa.setParamsTexto(QLatin1String(c.params));
        TrucoClipMesa tile;
        tile.setup(&mesa);
        EXPECT_EQ(tile.child("flor")->isVisible(), c.flor);
        const auto x = [&](const char* parte) { return tile.child(QLatin1String(parte))->x(); };
        const double vs = x("etiquetaVs");
        // Partners sit two positions apart, so 0 and 2 belong on the left of the "versus" label
        // and 1 and 3 on its right.
        EXPECT_LT(x("portaFoto0"), vs);
        EXPECT_LT(x("portaFoto2"), vs);
        EXPECT_GT(x("portaFoto1"), vs);
        EXPECT_GT(x("portaFoto3"), vs);
    }
}

// A name is the sex, an underscore and the code, with "_pt" added in Paraguay.
TEST_F(TrucoFamilia, voiceNamesByModeCodeAndSex)
{
    struct Caso {
        const char* modo;
        const char* codigo;
        const char* sexo;
        const char* voz;
    };
    // Only "F" gives the F prefix; "X" and an empty sex fall back to M. Paraguay also renames
    // codes: RT becomes V6 and V4 becomes V9, so RT with F ends as F_V6_pt. The modes truco_ar2
    // and truco_uy2 have no voices, and a code outside the known ones gives an empty name instead
    // of being pasted into one.
    const Caso casos[] = {
        {"truco_ar", "T", "M", "M_T"},      {"truco_ar", "T", "F", "F_T"},
        {"truco_ar", "T", "X", "M_T"},      {"truco_ar", "T", "", "M_T"},
        {"truco_uy", "EP", "F", "F_EP"},    {"truco_ve", "Q", "M", "M_Q"},
        {"truco_pa", "RT", "F", "F_V6_pt"}, {"truco_pa", "V4", "M", "M_V9_pt"},
        {"truco_pa", "T", "M", "M_T_pt"},   {"truco_ar2", "T", "M", ""},
        {"truco_uy2", "RT", "F", ""},       {"truco_ar", "echoPerros", "M", ""},
        {"truco_ar", "../../x", "M", ""},   {"truco_ar", "TC", "M", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.codigo + " " + c.sexo);
        // QString compares a null string equal to an empty one, so either passes where no voice is
        // expected.
        EXPECT_EQ(
            VocesTruco::nombreVoz(QLatin1String(c.codigo), QLatin1String(c.sexo), QLatin1String(c.modo)),
            QLatin1String(c.voz));
    }
    // Every name made is one the asset library synthesises.
    for (const Caso& c : casos) {
        // Rows without a voice are skipped. Testing the expected names is enough, as the loop
        // above has compared them with the real results.
        if (*c.voz) {
            EXPECT_TRUE(platform::SoundLibrary::isVoiceName(QLatin1String(c.voz))) << c.voz;
        }
    }
}
