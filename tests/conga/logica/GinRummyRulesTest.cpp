// Gin Rummy's table rules against Conga's: the switches it turns off and what it keeps.
#include "conga/ginrummy/GinRummyRules.h"

#include "conga/CongaRules.h"
#include "model/Mesa.h"

#include <gtest/gtest.h>

namespace {

TEST(GinRummyRules, turnsOffTheChoicesOfTheCreatePanelAndTheBadge)
{
    const GinRummyRules gin;
    const CongaRules conga;
    // Each row pairs a reader declared in MesaRules with the answer wanted from each rule set. The
    // same member pointer is called on both objects, so virtual dispatch picks the Gin or the
    // Conga answer, and one more switch needs only one more row.
    const struct {
        const char* regla;
        bool (MesaRules::*leer)() const;
        bool enGin;
        bool enConga;
    } casos[] = {
        {"permiteElegirReenganches", &MesaRules::permiteElegirReenganches, false, true},
        {"permiteElegirComodines", &MesaRules::permiteElegirComodines, false, true},
        {"only2Mode", &MesaRules::only2Mode, true, false},
        {"has2Mode", &MesaRules::has2Mode, false, true},
        {"has3Mode", &MesaRules::has3Mode, false, true},
        {"hayParamsParticularesConga", &MesaRules::hayParamsParticularesConga, false, true},
        // What Gin keeps of Conga.
        {"porEquipos", &MesaRules::porEquipos, false, false},
        {"limpiarMesaIncompleta", &MesaRules::limpiarMesaIncompleta, false, false},
        {"terminarTodosLosTurnos", &MesaRules::terminarTodosLosTurnos, false, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ((gin.*c.leer)(), c.enGin) << c.regla;
        EXPECT_EQ((conga.*c.leer)(), c.enConga) << c.regla;
    }
    // The size is asserted rather than expected because first() and last() must not be called on
    // an empty list.
    ASSERT_EQ(gin.tipoMesa().size(), 4);
    EXPECT_EQ(gin.tipoMesa().first(), (OpcionMesa{"20", 20}));
    EXPECT_EQ(gin.tipoMesa().last(), (OpcionMesa{"150", 150}));
}

TEST(GinRummyRules, theTileStateNeverHoldsTheCongaBadge)
{
    const GinRummyRules gin;
    // The seat count goes into the state name, so 2 seats must give exactly modo2Jug; a badge
    // added to the name would break the match.
    for (int asientos : {2, 3, 4}) {
        Mesa m(QStringLiteral("m"));
        m.setMaxJugadores(asientos);
        EXPECT_EQ(gin.clipMesaMode(m), QStringLiteral("modo%1Jug").arg(asientos));
    }
}

} // namespace
