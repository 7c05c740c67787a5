// The start-up's game-mode table: which family factory, and so which rules, each mode registers.
#include "FakeServices.h"
#include "MainModalidades.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "rumy/RumyFactory.h"
#include "rumy/RumyMesaRules.h"
#include "trickgame/TrickGameFactory.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// One expected row of the mode table: the text that selects the mode and the class name of the
// factory it must give.
struct Caso {
    const char* modo;
    const char* factory;
};

// Every text the table lists, with its class.
const Caso LISTADOS[] = {
    {"acedouce", "AceDouceFactory"},
    {"podrida", "PodridaFactory"},
    {"pocha", "PochaFactory"},
    {"cabrero", "CabreroFactory"},
    {"tute", "TuteFactory"},
    {"king", "KingFactory"},
    {"truco_ar2", "TrucoFactory"},
    {"truco_ar", "TrucoFactory"},
    {"truco_bo", "TrucoFactory"},
    {"truco_py", "TrucoFactory"},
    {"truco_cl", "TrucoFactory"},
    {"truco_pa", "TrucoPAFactory"},
    {"truco_ve", "TrucoVEFactory"},
    {"truco_uy", "TrucoUYFactory"},
    {"truco_uy2", "TrucoUYFactory"},
    {"tarneebegyptian", "EgyptFactory"},
    {"tarneebsyrian", "SyrianFactory"},
    {"400", "Factory400"},
    {"tarneeb", "TarneebFactory"},
    {"burako", "BurakoFactory"},
    {"hokm", "HokmFactory"},
    {"spades", "SpadesFactory"},
    {"sueca", "SuecaFactory"},
    {"sueca2", "SuecaFactory"},
    {"hearts", "CopasFactory"},
    {"copas", "CopasFactory"},
    {"congavintage", "CongaVintageFactory"},
    {"chinchonvintage", "CongaVintageFactory"},
    {"conga", "CongaFactory"},
    {"chinchon", "ChinchonFactory"},
    {"chinchon_es", "ChinchonFactory"},
    {"chinchon_ar", "ChinchonARFactory"},
    {"indianrummy", "IndianRummyFactory"},
    {"ginrummy", "GinRummyFactory"},
    {"handandfoot", "HandAndFootFactory"},
};

// The class name of a factory object, from its type (no table involved).
QString claseDe(const Factory& f)
{
    // On a reference to a polymorphic object typeid gives the class really made, not Factory.
    // "12TrucoFactory" becomes "TrucoFactory", and "10Factory400" becomes "Factory400", because
    // only leading digits are removed.
    QString nombre = QString::fromLatin1(typeid(f).name());
    // Itanium mangling of a global class: its length, then its name.
    while (!nombre.isEmpty() && nombre.front().isDigit())
        nombre.remove(0, 1);
    return nombre;
}

// Chooses modes through the start variables and clears the global options, factory and rules
// around each test, so that no mode carries over into the next one.
class Modalidades : public ::testing::Test {
protected:
    void SetUp() override { Opciones::reiniciar(); }
    void TearDown() override
    {
        // The tests may have registered a factory and rules, which would otherwise outlive them.
        Factory::reiniciar();
        MesaRules::reiniciar();
        Opciones::reiniciar();
    }
    // Sets the mode by way of the start variables, so the text has been through validation before
    // Opciones::modalidad() returns it.
    void conModalidad(const QString& modo)
    {
        QVariantMap vars{{"modalidadWeb", modo}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
    }
    testkit::FakeServices fx;
};

} // namespace

// Checks the table in both directions: each row here makes the class it names, and the table holds
// no mode that is absent here.
TEST_F(Modalidades, everyListedModeMakesItsOwnFactoryClass)
{
    QStringList modos;
    QSet<QString> clases;
    for (const Caso& c : LISTADOS) {
        SCOPED_TRACE(c.modo);
        const auto f = MainModalidades::crearFactory(QString::fromLatin1(c.modo));
        // Stops the test here on null, since the next check dereferences the factory.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(claseDe(*f), QString::fromLatin1(c.factory));
        // The table gives the class name as text as well as the object; both are held against the
        // same row, so they cannot drift apart.
        EXPECT_EQ(MainModalidades::nombreFactory(QString::fromLatin1(c.modo)),
                  QString::fromLatin1(c.factory));
        modos << QString::fromLatin1(c.modo);
        clases << QString::fromLatin1(c.factory);
    }
    // The lists are compared in order, so a new mode must go into LISTADOS at the same position as
    // in the table.
    EXPECT_EQ(MainModalidades::modalidades(), modos);
    EXPECT_EQ(modos.size(), 35);
    // Nine of the 35 rows repeat a class: four for TrucoFactory and one each for TrucoUYFactory,
    // SuecaFactory, CopasFactory, CongaVintageFactory and ChinchonFactory. 35 - 9 = 26.
    EXPECT_EQ(clases.size(), 26); // and the rummy factory for every other mode
}

TEST_F(Modalidades, anyOtherTextPlaysAsRummyComparedExactlyAndCaseSensitively)
{
    // Several of these are near misses of listed modes: "Truco_uy" and "CONGA" differ in case, "
    // conga" and "hearts " by one space. The text is neither trimmed nor folded before the lookup.
    for (const char* modo :
         {"canasta", "buraco", "rummy", "", "Truco_uy", "CONGA", " conga", "hearts ", "tranca"}) {
        SCOPED_TRACE(modo);
        const auto f = MainModalidades::crearFactory(QString::fromLatin1(modo));
        // The exact class is compared because a cast would not be enough: burako's factory is a
        // RumyFactory too, as the next test shows.
        EXPECT_EQ(claseDe(*f), "RumyFactory");
    }
}

TEST_F(Modalidades, theFamilyBasesAreWhereThePartsPutThem)
{
    // The factory made here lives until the end of the statement, long enough for the cast and the
    // comparison.
    EXPECT_NE(dynamic_cast<RumyFactory*>(MainModalidades::crearFactory("burako").get()), nullptr);
    EXPECT_NE(dynamic_cast<RumyFactory*>(MainModalidades::crearFactory("handandfoot").get()), nullptr);
    for (const char* modo : {"podrida", "pocha", "cabrero", "tute", "king", "sueca", "400", "tarneebegyptian",
                             "hokm", "spades", "copas"})
        EXPECT_NE(dynamic_cast<TrickGameFactory*>(MainModalidades::crearFactory(modo).get()), nullptr)
            << modo;
}

TEST_F(Modalidades, eachModeRegistersItsFamilysRules)
{
    // Each row holds a mode and what its rules must answer: rummy's own parameters, the choice of
    // flor, four seats only, and the number of table types.
    const struct {
        const char* modo;
        bool rummy;
        bool flor;
        bool only4;
        int tipos;
    } casos[] = {
        {"buraco", true, false, false, 7},          {"canasta", false, false, false, 7},
        {"tranca", true, false, false, 7},          {"vorn", false, false, false, 7},
        {"burako", true, false, false, 7},          {"handandfoot", false, false, false, 4},
        {"conga", false, false, false, 4},          {"ginrummy", false, false, false, 4},
        {"indianrummy", false, false, false, 0},    {"truco_ar", false, true, false, 4},
        {"truco_uy", false, false, false, 4},       {"truco_ve", false, false, false, 3},
        {"truco_pa", false, false, false, 1},       {"king", false, false, true, 3},
        {"tarneeb", false, false, true, 3},         {"400", false, false, true, 4},
        {"tarneebegyptian", false, false, true, 4}, {"acedouce", false, false, true, 0},
        {"hokm", false, false, false, 4},           {"pocha", false, false, true, 2},
        {"podrida", false, false, true, 2},
    };
    // The factory alone does not settle the answers: buraco, canasta, tranca and vorn are all
    // unlisted and so play as rummy, yet only buraco and tranca have the rummy parameters.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        conModalidad(QString::fromLatin1(c.modo));
        // The factory has to be registered before the default rules, because registerDefault takes
        // no argument and the rules it sets are those of the registered family.
        Factory::registerFactory(MainModalidades::crearFactory(Opciones::modalidad()));
        MesaRules::registerDefault();
        // Fetched again in each round, since the registration just above has put another mode's
        // rules in place.
        const MesaRules& r = MesaRules::instance();
        EXPECT_EQ(r.hayParamsParticularesRummy(), c.rummy);
        EXPECT_EQ(r.permiteElegirFlor(), c.flor);
        EXPECT_EQ(r.only4Mode(), c.only4);
        EXPECT_EQ(r.tipoMesa().size(), c.tipos);
    }
}
