// The common table rules: defaults, seat orders, the fixed failure message, and a few family rules
// whose values the lobby reads.
#include "core/mesa/MesaRules.h"

#include "FakeServices.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "conga/CongaRules.h"
#include "conga/indianrummy/IndianRummyRules.h"
#include "model/Mesa.h"
#include "rumy/handandfoot/HandAndFootRules.h"
#include "trickgame/cabrero/CabreroGameRules.h"
#include "trickgame/king/KingRules.h"
#include "trickgame/pocha/PochaRules.h"
#include "trickgame/spades/SpadesRules.h"
#include "trickgame/tute/TuteGameRules.h"
#include "trickgame/tute/sueca/SuecaRules.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// A table of that many seats, kept for the test's life.
const Mesa& mesaDe(int asientos)
{
    // The static map keeps each table until the process ends, so the returned reference stays
    // valid from one test to the next. The tests share these tables, which is why they are handed
    // out as const.
    static std::map<int, std::unique_ptr<Mesa>> mesas;
    auto& m = mesas[asientos];
    // Indexing the map inserts a null pointer for a seat count not asked for before, so a table is
    // built on the first request and reused afterwards.
    if (!m) {
        m = std::make_unique<Mesa>(QStringLiteral("m"));
        m->setMaxJugadores(asientos);
    }
    return *m;
}

} // namespace

TEST(MesaRules, readingBeforeRegistrationFailsWithItsMessage)
{
    // The rules are held globally, so whatever an earlier test registered has to go first, or the
    // read below would find rules and not throw.
    MesaRules::reiniciar();
    try {
        MesaRules::instance();
        // FAIL leaves the test function at once, so if nothing is thrown the registration half
        // below does not run.
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Rules not set");
    }
    MesaRules::registerRules(std::make_unique<MesaRules>());
    EXPECT_TRUE(MesaRules::registradas());
    // Leaves no rules behind for the tests that run after this one in the same process.
    MesaRules::reiniciar();
}

TEST(MesaRules, theCommonDefaults)
{
    const MesaRules r;
    EXPECT_TRUE(r.porEquipos());
    EXPECT_TRUE(r.limpiarMesaIncompleta());
    EXPECT_TRUE(r.resetBaza());
    EXPECT_TRUE(r.penalizarAbandono());
    EXPECT_TRUE(r.terminarTodosLosTurnos());
    EXPECT_TRUE(r.permitirMesasIncognito());
    EXPECT_TRUE(r.mostrarGlobosChat());
    // A failure in this loop reports only b, so the rule at fault has to be found by hand from the
    // list.
    for (bool b :
         {r.hayParamsParticularesRummy(), r.hayParamsParticularesConga(), r.permiteParametro2Cartas(),
          r.permiteElegirFlor(), r.permiteElegirReenganches(), r.permiteElegirComodines(), r.only2Mode(),
          r.only4Mode(), r.has2Mode(), r.has3Mode(), r.has5Mode(), r.has6Mode(), r.permitirChatEquiposMesa()})
        EXPECT_FALSE(b);
    EXPECT_EQ(r.etiquetaPuntos(), "puntos");
    EXPECT_TRUE(r.tipoMesa().isEmpty());
    EXPECT_TRUE(r.apuestaMesa().isEmpty());
    EXPECT_EQ(r.minimosApuesta(), QList<double>{1});
    // Filled once, however often read.
    EXPECT_EQ(r.minimosApuesta().size(), 1);
    // The seat count goes into the clip name: 6 seats give "modo6Jug", 4 give "modo4Jug".
    EXPECT_EQ(r.clipMesaMode(mesaDe(6)), "modo6Jug");
    EXPECT_EQ(r.clipMesaMode(mesaDe(4)), "modo4Jug");
    // Type "1" has a name of its own; a text without one comes back unchanged, the empty text
    // included.
    EXPECT_EQ(r.textoTipoMesa("1"), "Quick");
    EXPECT_EQ(r.textoTipoMesa("12"), "12");
    EXPECT_EQ(r.textoTipoMesa(""), "");
}

TEST(MesaRules, seatOrdersPutTheUserAtSeatViewOne)
{
    const MesaRules r;
    // An entry's index is how many seats after the user a player sits, and its value is the seat
    // view he gets. Index 0 is the user himself, so each list starts with 1.
    EXPECT_EQ(r.puesto_fix_2(), QList<int>({1, 2}));
    EXPECT_EQ(r.puesto_fix_3(), QList<int>({1, 3, 4}));
    EXPECT_EQ(r.puesto_fix_4(), QList<int>({1, 3, 2, 4}));
    EXPECT_EQ(r.puesto_fix_5(), QList<int>({1, 3, 6, 5, 4}));
    EXPECT_EQ(r.puesto_fix_6(), QList<int>({1, 4, 6, 2, 5, 3}));
    // At four seats with the user at seat 1: the players one, two and three seats after him.
    EXPECT_EQ(r.puestoEnVista(2, 1, 4), 3);
    // Offset 3 - 1 = 2, and index 2 of {1, 3, 2, 4} is 2.
    EXPECT_EQ(r.puestoEnVista(3, 1, 4), 2);
    // The player at 0 comes before the user, so the offset wraps: 0 - 1 + 4 = 3, and index 3 of
    // {1, 3, 2, 4} is 4.
    EXPECT_EQ(r.puestoEnVista(0, 1, 4), 4);
    for (int n = 2; n <= 6; ++n)
        for (int yo = 0; yo < n; ++yo)
            EXPECT_EQ(r.puestoEnVista(yo, yo, n), 1) << n << " seats, user at " << yo;
    // Six seats, the user at 4: the player at 1 is three seats on (offset -3 + 6).
    EXPECT_EQ(r.puestoEnVista(1, 4, 6), 2);
    // Out of range: no seat view.
    EXPECT_EQ(r.puestoEnVista(4, 0, 4), 0);
    // A negative seat must be refused before the wrap, since -1 + 4 = 3 would otherwise pass for
    // the last player.
    EXPECT_EQ(r.puestoEnVista(-1, 0, 4), 0);
    EXPECT_EQ(r.puestoEnVista(0, 0, 7), 0);
    EXPECT_TRUE(r.puestoFix(1).isEmpty());
}

TEST(MesaRules, theStakesComeFromTheOptionsAndTheUser)
{
    testkit::FakeServices fx;
    QVariantMap vars{{"apuestaBase", "260"}};
    // The start variables go through validation before the options read them, both steps working
    // on the same map.
    ParametrosInicio::validateStartVars(vars);
    Opciones::fromStartVars(vars);
    EXPECT_EQ(MesaRules().getApuestaBase(), 260);
    // Indian Rummy counts stakes in units of 130, whole parts only.
    EXPECT_EQ(IndianRummyRules().getApuestaBase(), 2);
    // No user configured: nothing to stake.
    EXPECT_EQ(MesaRules().getApuestaMaxima(), 0);
    // The options are global too, so the stake of 260 must not reach later tests.
    Opciones::reiniciar();
}

TEST(MesaRules, familyRulesOverrideOnlyWhatDiffers)
{
    const CongaRules conga;
    // Three seats have a clip of their own here, while two fall back on the common name pattern.
    EXPECT_EQ(conga.clipMesaMode(mesaDe(3)), "modo3JugDatos");
    EXPECT_EQ(conga.clipMesaMode(mesaDe(2)), "modo2Jug");
    EXPECT_EQ(conga.tipoMesa().size(), 4);
    EXPECT_EQ(conga.tipoMesa().first(), (OpcionMesa{"20", 20}));
    EXPECT_TRUE(conga.penalizarAbandono());

    const IndianRummyRules india;
    // Indian Rummy offers no table types, so "1" does not get the common "Quick".
    EXPECT_EQ(india.textoTipoMesa("1"), "");
    EXPECT_EQ(india.clipMesaMode(mesaDe(4)), "modo4jugadoresVersus");
    EXPECT_TRUE(india.has3Mode());

    const HandAndFootRules hyp;
    EXPECT_EQ(hyp.etiquetaPuntos(), "manos");
    EXPECT_EQ(hyp.tipoMesa().first(), (OpcionMesa{"Quick", 1}));
    EXPECT_EQ(hyp.tipoMesa().last(), (OpcionMesa{"4", 4}));

    const KingRules king;
    // King adds a name for "7" and keeps the common one for "1".
    EXPECT_EQ(king.textoTipoMesa("7"), "Semi");
    EXPECT_EQ(king.textoTipoMesa("1"), "Quick");

    const SpadesRules spades;
    // Spades has its quick game under "0", where the common rules have it under "1".
    EXPECT_EQ(spades.textoTipoMesa("0"), "Quick");
    // The value is text here, while conga's first option above holds the number 20.
    EXPECT_EQ(spades.tipoMesa().at(1), (OpcionMesa{"200", QStringLiteral("200")}));
}

TEST(MesaRules, theTuteFamilyCountsHands)
{
    const TuteGameRules tute;
    const KingRules king;
    const PochaRules pocha;
    const CabreroGameRules cabrero;
    const SuecaRules sueca;
    // The rows refer to the rules objects declared above, so each call reaches the family's own
    // override and nothing is copied. Those objects must outlive the loop.
    const struct {
        const char* juego;
        const MesaRules& reglas;
        const char* etiqueta;
    } casos[] = {{"tute", tute, "manos"},
                 {"king", king, "manos"},
                 {"pocha", pocha, "manos"},
                 {"cabrero", cabrero, "manos"},
                 {"sueca", sueca, "manos"}};
    for (const auto& c : casos)
        EXPECT_EQ(c.reglas.etiquetaPuntos(), c.etiqueta) << c.juego;
}
