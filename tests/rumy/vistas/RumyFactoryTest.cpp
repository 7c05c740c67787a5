// The rummy factory's products by game mode, and the two lobby tiles.
#include "rumy/RumyFactory.h"

#include "ClienteConfigurado.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "core/Factory.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "rumy/CanastaMesaRules.h"
#include "rumy/CanastaMesaScene.h"
#include "rumy/CerradoMesaRules.h"
#include "rumy/KanastaMesaRules.h"
#include "rumy/RumyDealer.h"
#include "rumy/TrancaMesaRules.h"
#include "rumy/UI/BuracoClipMesa.h"
#include "rumy/UI/RumyClipMesa.h"
#include "rumy/VornMesaRules.h"
#include "rumy/VornMesaScene.h"
#include "rumy/burako/BurakoFactory.h"
#include "rumy/burako/BurakoMesaRules.h"
#include "rumy/handandfoot/HandAndFootFactory.h"
#include "rumy/handandfoot/HandAndFootMesaScene.h"
#include "rumy/handandfoot/HandAndFootRules.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// Checks what the static Factory hands out for a given game mode: the exact classes of the rules,
// scene and lobby tile, then where the two tile classes place their parts. Each case goes through
// modo, which resets the client, configures the mode and registers a factory, and only then calls
// the static create functions. Client settings and the registered factory are shared state, so
// TearDown resets them for the next test.
class RumyFactoria : public ::testing::Test {
protected:
    void TearDown() override
    {
        testkit::reiniciarCliente();
        // Objects released with deleteLater are destroyed here, because no event loop runs between
        // tests to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The reset comes before the configuration, so nothing set for the previous mode carries over
    // within a loop. Ownership of f passes to the registry.
    void modo(const QString& m, std::unique_ptr<Factory> f)
    {
        testkit::reiniciarCliente();
        testkit::configurarCliente(
            {{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}, {"modalidadWeb", m}});
        Factory::registerFactory(std::move(f));
    }
    // As a fixture member it is destroyed after TearDown has run, so the fakes still exist while
    // the client is reset.
    testkit::FakeServices fx;
};

} // namespace

TEST_F(RumyFactoria, eachModeHasItsRulesSceneAndTile)
{
    struct Caso {
        const char* modo;
        int factoria; // 0 rummy, 1 Burako, 2 Hand and Foot
        // type_info objects cannot be copied and live for the whole program, so the table can hold
        // references to them.
        const std::type_info& reglas;
        const std::type_info& escena;
        const std::type_info& tile;
    };
    // The three columns vary independently: "buraco" and "rummy" differ only in the tile,
    // "canasta" and "kanasta" only in the rules, and "tranca" pairs the canasta scene with the
    // buraco tile.
    const Caso casos[] = {
        {"buraco", 0, typeid(RumyMesaRules), typeid(RumyMesaScene), typeid(BuracoClipMesa)},
        {"buraco_latino", 0, typeid(RumyMesaRules), typeid(RumyMesaScene), typeid(BuracoClipMesa)},
        {"buraco_pt", 0, typeid(RumyMesaRules), typeid(RumyMesaScene), typeid(BuracoClipMesa)},
        {"burraco", 0, typeid(RumyMesaRules), typeid(RumyMesaScene), typeid(BuracoClipMesa)},
        {"canasta", 0, typeid(CanastaMesaRules), typeid(CanastaMesaScene), typeid(RumyClipMesa)},
        {"americancanasta", 0, typeid(CanastaMesaRules), typeid(CanastaMesaScene), typeid(RumyClipMesa)},
        {"kanasta", 0, typeid(KanastaMesaRules), typeid(CanastaMesaScene), typeid(RumyClipMesa)},
        {"tranca", 0, typeid(TrancaMesaRules), typeid(CanastaMesaScene), typeid(BuracoClipMesa)},
        {"cerrado", 0, typeid(CerradoMesaRules), typeid(CanastaMesaScene), typeid(BuracoClipMesa)},
        {"vorn", 0, typeid(VornMesaRules), typeid(VornMesaScene), typeid(RumyClipMesa)},
        {"burako", 1, typeid(BurakoMesaRules), typeid(RumyMesaScene), typeid(BuracoClipMesa)},
        {"handandfoot", 2, typeid(HandAndFootRules), typeid(HandAndFootMesaScene), typeid(RumyClipMesa)},
        {"rummy", 0, typeid(RumyMesaRules), typeid(RumyMesaScene), typeid(RumyClipMesa)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        std::unique_ptr<Factory> f;
        if (c.factoria == 1)
            f = std::make_unique<BurakoFactory>();
        else if (c.factoria == 2)
            f = std::make_unique<HandAndFootFactory>();
        else
            f = std::make_unique<RumyFactory>();
        modo(c.modo, std::move(f));
        // typeid on the dereferenced pointer gives the class of the created object, so a subclass
        // of the expected one fails too.
        const auto reglas = Factory::crearMesaComponent();
        EXPECT_EQ(typeid(*reglas), c.reglas);
        // Declared before the scene that receives its address, so it is destroyed after it.
        Mesa mesa("m1");
        const auto escena = Factory::crearMesaScene(&mesa);
        EXPECT_EQ(typeid(*escena), c.escena);
        std::unique_ptr<clipMesa> tile(Factory::crearClipMesa());
        EXPECT_EQ(typeid(*tile), c.tile);
    }
    // The dealer is the rummy one.
    const auto dealer = Factory::crearNetDealer();
    // The factory still registered is the one from the last row, RumyFactory under "rummy". Unlike
    // the typeid checks, this cast also accepts a subclass.
    EXPECT_NE(dynamic_cast<RumyDealer*>(dealer.get()), nullptr);
}

TEST_F(RumyFactoria, tilesFaceTheTeamsAndNeverDriftWhenSetUpAgain)
{
    modo("buraco", std::make_unique<RumyFactory>());
    // modo registers only the factory, so the rules are registered separately before the tiles are
    // set up.
    MesaRules::registerRules(std::make_unique<RumyMesaRules>());
    Mesa cuatro("m4");
    // Four players give seats 0 to 3, which are all looked up below.
    cuatro.setMaxJugadores(4);
    cuatro.setParamsTexto("0;2000;1;0;1;1");
    BuracoClipMesa buraco;
    RumyClipMesa rumy;
    auto x = [](clipMesa& t, const char* parte) { return t.child(QString::fromLatin1(parte))->x(); };
    buraco.setup(&cuatro);
    rumy.setup(&cuatro);
    for (clipMesa* t : {static_cast<clipMesa*>(&buraco), static_cast<clipMesa*>(&rumy)}) {
        const double vs = x(*t, "etiquetaVs");
        for (const char* parte : {"portaFoto", "nombreJugador"}) {
            SCOPED_TRACE(parte);
            // Joins the part and the seat number, so "portaFoto" and 2 look up "portaFoto2". The
            // temporary byte array lasts until the call returns.
            const auto en = [&](int s) {
                return x(*t, (QString::fromLatin1(parte) + QString::number(s)).toLatin1());
            };
            // From left to right the order is 0, 2, the label, 1, 3: even seats on one side and
            // odd seats on the other.
            EXPECT_LT(en(0), en(2));
            EXPECT_LT(en(2), vs);
            EXPECT_LT(vs, en(1));
            EXPECT_LT(en(1), en(3));
        }
    }
    EXPECT_TRUE(buraco.child("datosBuraco")->isVisible());
    EXPECT_FALSE(rumy.child("datosBuraco")->isVisible());
    EXPECT_FALSE(rumy.child("flor")->isVisible());
    EXPECT_DOUBLE_EQ(x(rumy, "portaFoto0") - x(buraco, "portaFoto0"), RumyClipMesa::DESPLAZAMIENTO);
    // Taken after one setup. If setup added its shift to the current position, the two further
    // calls would move the part by twice DESPLAZAMIENTO.
    const double antes = x(rumy, "portaFoto1");
    rumy.setup(&cuatro);
    rumy.setup(&cuatro);
    EXPECT_DOUBLE_EQ(x(rumy, "portaFoto1"), antes);
}
