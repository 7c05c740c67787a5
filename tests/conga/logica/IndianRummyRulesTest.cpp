/*
 * Checks the Indian Rummy table rules: the tile state for each seat count, the switches of the
 * create panel and the stake limits. The tile tests need only a table with its seats set, while
 * the stakes depend on the client's configuration and the user's balance, which are set up first.
 */
#include "conga/indianrummy/IndianRummyRules.h"

#include "ClienteConfigurado.h"
#include "ReinicioCliente.h"
#include "config/Usuario.h"
#include "model/Mesa.h"

#include <gtest/gtest.h>

namespace {

QString estadoDe(const MesaRules& reglas, int asientos)
{
    Mesa m(QStringLiteral("India"));
    m.setMaxJugadores(asientos);
    return reglas.clipMesaMode(m);
}

TEST(IndianRummyRules, tilesShowASeatStateAndNoTableType)
{
    const IndianRummyRules reglas;
    // The names follow no single pattern, not even in their capitals, so each seat count is
    // spelled out.
    const std::pair<int, const char*> estados[] = {{2, "modo2Jug"},
                                                   {3, "modo3Jug"},
                                                   {4, "modo4jugadoresVersus"},
                                                   {5, "modo5Jugadores"},
                                                   {6, "modo6JugadoresVersus"}};
    for (auto [asientos, estado] : estados)
        EXPECT_EQ(estadoDe(reglas, asientos), estado) << asientos;
    EXPECT_EQ(reglas.textoTipoMesa("1"), "");
    EXPECT_EQ(reglas.textoTipoMesa("50"), "");
    EXPECT_TRUE(reglas.tipoMesa().isEmpty());
    EXPECT_FALSE(reglas.permiteElegirComodines());
    EXPECT_FALSE(reglas.permiteElegirReenganches());
    EXPECT_FALSE(reglas.hayParamsParticularesConga());
    EXPECT_TRUE(reglas.has2Mode());
    EXPECT_TRUE(reglas.has3Mode());
}

TEST(IndianRummyRules, stakesAreWholeUnitsOf130)
{
    // The configuration and the balance outlive a test, so the client is reset both before and
    // after.
    testkit::reiniciarCliente();
    testkit::configurarCliente({{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"apuestaBase", "1000"}});
    Usuario::setSaldo(5000);
    const IndianRummyRules reglas;
    // Fractions are dropped: 1000 / 130 gives 7 and 5000 / 130 gives 38. A balance of 129 does not
    // reach one unit and gives 0.
    EXPECT_EQ(reglas.getApuestaBase(), 7);
    EXPECT_EQ(reglas.getApuestaMaxima(), 38);
    Usuario::setSaldo(129);
    EXPECT_EQ(reglas.getApuestaMaxima(), 0);
    testkit::reiniciarCliente();
}

} // namespace
