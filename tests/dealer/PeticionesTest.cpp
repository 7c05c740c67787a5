/*
 * Checks the texts that the dealer's requests put on the link, where a message is its code and
 * arguments joined by "|". Fixed layouts are held in a table of rows; the later tests cover
 * missing tables, separators in typed text, difference counters, passwords in debug output, and
 * link data and number formatting. The expected texts are written out in full, so a changed order,
 * an extra field or a different number format shows up at once. A request that has no table or
 * player to act on sends nothing.
 */
#include "DealerFixture.h"
#include "DebugCapture.h"

#include <functional>

namespace {

// One row: an action on the dealer and the texts it must send, in order. The action is a closure
// so that it can make several calls or call a model object, as the update row does.
struct Peticion {
    const char* nombre;
    std::function<void(NetDealer&)> hacer;
    QStringList textos;
};

// A table of the create-table form: not registered.
std::unique_ptr<Mesa> mesaDelFormulario(bool privada)
{
    // The caller owns this table and no registry knows it, so it does not affect tests that look
    // tables up by name.
    auto m = std::make_unique<Mesa>("Mesa de Ana");
    // Large enough to expose a general number format, which would write it as 1e+06.
    m->setApuesta(1000000);
    m->setMaxJugadores(4);
    m->setPrivada(privada);
    m->setNivel(2);
    // A table without a password sends the text "null" in that field, as the public row expects.
    if (privada)
        m->setPassword("clave");
    m->setParams({"0", "500", "1"});
    return m;
}

} // namespace

TEST_F(DealerTest, everyRequestHasItsLayout)
{
    // Made once and captured by reference in the rows, so a change one row makes to them is still
    // there for the rows after it.
    Jugador* ana = jugador("7");
    Mesa* m1 = mesa("m1");
    const Peticion peticiones[] = {
        {"consultarVidas", [](NetDealer& d) { d.consultarVidas(); }, {"499|"}},
        {"comprarUnaVida", [](NetDealer& d) { d.comprarUnaVida(); }, {"497|ONE"}},
        {"comprarVidaFull", [](NetDealer& d) { d.comprarVidaFull(); }, {"497|FULL"}},
        {"consultarTipoCambioVidas", [](NetDealer& d) { d.consultarTipoCambioVidas(); }, {"496|"}},
        {"pedirCambioNick", [](NetDealer& d) { d.pedirCambioNick("Nuevo"); }, {"400|Nuevo"}},
        {"consultarCostoCambioNick", [](NetDealer& d) { d.consultarCostoCambioNick(); }, {"401|"}},
        {"consultarVip", [](NetDealer& d) { d.consultarVip(); }, {"498|"}},
        {"joinMesa", [&](NetDealer& d) { d.joinMesa(m1, QString(), 3); }, {"17|m1||3"}},
        {"joinMesa privada", [&](NetDealer& d) { d.joinMesa(m1, QString("pw"), 0); }, {"17|m1|pw|0"}},
        {"watchMesa", [&](NetDealer& d) { d.watchMesa(m1, std::nullopt); }, {"27|m1|null"}},
        {"queryMeta", [](NetDealer& d) { d.queryMeta("mesa"); }, {"301|mesa"}},
        {"setMeta", [](NetDealer& d) { d.setMeta("mesa", "azul"); }, {"300|mesa|azul"}},
        {"enableChatMesa",
         [](NetDealer& d) { d.enableChatMesa(true), d.enableChatMesa(false); },
         {"62|1", "62|0"}},
        {"showPerfil", [](NetDealer& d) { d.showPerfil(true), d.showPerfil(false); }, {"61|1", "61|0"}},
        {"queryDatosJugador", [&](NetDealer& d) { d.queryDatosJugador(ana); }, {"37|7"}},
        {"update", [&](NetDealer&) { ana->update(); }, {"37|7"}},
        {"bloquearJugador",
         [&](NetDealer& d) {
             // The last argument follows the player's current mark: not blocked asks for 1,
             // blocked asks for 0. The row sets the mark by hand between the calls to get both
             // texts.
             d.bloquearJugador(ana);
             ana->setBloqueado(true);
             d.bloquearJugador(ana);
         },
         {"8|7|1", "8|7|0"}},
        {"addFavorito", [&](NetDealer& d) { d.addFavorito(ana); }, {"48|7|FAV"}},
        {"removeFavorito", [&](NetDealer& d) { d.removeFavorito(ana); }, {"49|7|FAV"}},
        {"listFavoritos", [](NetDealer& d) { d.listFavoritos(); }, {"56|FAV"}},
        {"busquedaAvanzada",
         [](NetDealer& d) { d.busquedaAvanzada(18, 40, "F", "2"); },
         {"42|1|18|40|F|-|2"}},
        {"crearMesa publica",
         [](NetDealer& d) { d.crearMesa(*mesaDelFormulario(false)); },
         {"10|Mesa de Ana|1000000|1000000|4|pub|sin|2|null|0;500;1"}},
        {"crearMesa privada",
         [](NetDealer& d) { d.crearMesa(*mesaDelFormulario(true)); },
         {"10|Mesa de Ana|1000000|1000000|4|priv|sin|2|clave|0;500;1"}},
        {"requestReconexion", [](NetDealer& d) { d.requestReconexion(); }, {"47|"}},
        {"sendLobbyChat", [](NetDealer& d) { d.sendLobbyChat("hola a todos"); }, {"2|hola a todos"}},
        {"sendPrivChat", [&](NetDealer& d) { d.sendPrivChat(ana, "psst"); }, {"7|7|psst"}},
        {"confirmarPartido",
         [](NetDealer& d) { d.confirmarPartido(true), d.confirmarPartido(false); },
         {"70|SI", "70|NO"}},
        {"comprarAnimacion",
         [&](NetDealer& d) { d.comprarAnimacion("perro", ana), d.comprarAnimacion("flor", nullptr); },
         {"45|perro|7", "45|flor|"}},
        {"jugarAhora", [](NetDealer& d) { d.jugarAhora(4); }, {"1023|4"}},
        {"setupJugadores", [](NetDealer& d) { d.setupJugadores(); }, {"4|", "9|"}},
        {"setupMesas", [](NetDealer& d) { d.setupMesas(); }, {"12|"}},
    };
    for (const Peticion& p : peticiones) {
        // The rows share one link, so the texts of the previous row must go before the next action
        // runs.
        link->clearSent();
        p.hacer(*dealer);
        EXPECT_EQ(link->sent(), p.textos) << p.nombre;
    }
}

TEST_F(DealerTest, requestsOfTheUsersTableNeedOne)
{
    // The user has no table yet, and the two calls below pass no player and no table. These four
    // requests must send nothing and must not fail.
    dealer->leaveMesa();
    dealer->sendMesaChat("hola");
    dealer->sendPrivChat(nullptr, "hola");
    dealer->joinMesa(nullptr, QString(), 0);
    EXPECT_TRUE(link->sent().isEmpty());
    Usuario::setMesa(mesa("m9"));
    dealer->leaveMesa();
    dealer->sendMesaChat("hola");
    EXPECT_EQ(link->sent(), QStringList({"18|m9", "20|m9|hola"}));
}

// An argument that kept its "|" would split in two at the receiver and move the fields after it.
// The character is removed, not replaced: "a||b" goes out as "ab", and a lone "|" leaves an empty
// argument.
TEST_F(DealerTest, aSeparatorInATypedTextNeverAddsArguments)
{
    auto m = mesaDelFormulario(true);
    m->setNombre("a|b");
    m->setPassword("p|w");
    // The parameters are joined with ";" into one argument, so "x|y" must lose its separator
    // before joining: 0;xy.
    m->setParams({"0", "x|y"});
    Usuario::setMesa(mesa("m1"));
    dealer->sendLobbyChat("uno|dos|");
    dealer->sendMesaChat("|");
    dealer->sendPrivChat(jugador("7"), "a||b");
    dealer->crearMesa(*m);
    dealer->joinMesa(mesa("m1"), QString("c|d"), 1);
    dealer->pedirCambioNick("ni|ck");
    dealer->busquedaAvanzada(18, 99, "M|1", "|2");
    // The ";" inside a meta value belongs to its content and stays: "a|b;;4" becomes "ab;;4".
    dealer->setMeta("parametrosCrearMesa", "a|b;;4");
    EXPECT_EQ(link->sent(),
              QStringList({"2|unodos", "20|m1|", "7|7|ab", "10|ab|1000000|1000000|4|priv|sin|2|pw|0;xy",
                           "17|m1|cd|1", "400|nick", "42|1|18|99|M1|-|2", "300|parametrosCrearMesa|ab;;4"}));
    // Looks at the arguments before they are joined into text, where a stray separator could no
    // longer be told from a real one.
    for (const auto& msg : link->messages())
        EXPECT_FALSE(msg.args.join("").contains('|')) << msg.code.toStdString();
}

TEST_F(DealerTest, confirmingAMatchClearsTheUsersDifferencesFirst)
{
    Usuario::setSaldo(100);
    // Taking a table fixes the balance that the difference is counted from, so it stands between
    // the two balances: 150 - 100 = 50.
    Usuario::setMesa(mesa("m1"));
    Usuario::setSaldo(150);
    ASSERT_EQ(Usuario::difSaldo(), 50);
    dealer->confirmarPartido(false);
    // Declining the match keeps the difference; accepting it below starts again from the current
    // balance, which gives 0.
    EXPECT_EQ(Usuario::difSaldo(), 50);
    dealer->confirmarPartido(true);
    EXPECT_EQ(Usuario::difSaldo(), 0);
}

TEST_F(DealerTest, noPasswordReachesTheDebugOutput)
{
    // Must exist before the first request, since output written earlier would not be captured and
    // so not be checked.
    testkit::DebugCapture captura;
    dealer->joinMesa(mesa("m1"), QString("clave-de-mesa"), 1);
    dealer->watchMesa(mesa("m1"), QString("clave-de-mesa"));
    auto m = mesaDelFormulario(true);
    m->setPassword("clave-de-mesa");
    dealer->crearMesa(*m);
    // Incoming messages are tried as well, with the password as an argument, because their
    // handling may also write debug lines.
    llega("666", {"17E102", "clave-de-mesa"});
    llega("666", {"0E888", "clave-de-mesa"});
    dealer->closeConnection();
    dealer->joinMesa(mesa("m1"), QString("clave-de-mesa"), 1); // no link: skipped with a line
    const QString todo = testkit::DebugCapture::all();
    // With nothing captured the two checks below would pass without proving anything.
    EXPECT_FALSE(todo.isEmpty());
    EXPECT_FALSE(todo.contains("clave-de-mesa")) << todo.toStdString();
    EXPECT_FALSE(todo.contains(PASSWORD_USUARIO)) << todo.toStdString();
}

TEST_F(DealerTest, theLinkIsMadeFromTheServerSettingsAndTheUser)
{
    // Called on the class, without a dealer object, so the values come from the shared settings
    // and the current user.
    const DatosEnlace d = NetDealer::datosEnlace();
    EXPECT_EQ(d.host, "juego.example.org");
    EXPECT_EQ(d.puerto, 8185);
    EXPECT_EQ(d.semilla, "abcdefg");
    EXPECT_EQ(d.idJug, YO);
    EXPECT_EQ(d.pass, PASSWORD_USUARIO);
}

TEST_F(DealerTest, numbersGoOutAsPlainDecimals)
{
    EXPECT_EQ(NetDealer::decimal(1000000), "1000000");
    // A fraction is kept, and a whole number gets neither a decimal point nor an exponent.
    EXPECT_EQ(NetDealer::decimal(2.5), "2.5");
    // A balance read from bad text is NaN, and "nan" would be no number for the receiver, so "0"
    // is sent in its place.
    EXPECT_EQ(NetDealer::decimal(std::nan("")), "0");
}
