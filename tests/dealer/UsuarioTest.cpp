/*
 * Drives the user's static record in Usuario from two sides, by direct calls and by server
 * messages handed in through llega. The tests then check the values it answers, the events
 * collected in eventos and the texts in link->sent(). They rely on a user who is already
 * configured, except the first, which calls reiniciar to drop him. The preference tests leave a
 * callback waiting after getMeta until a 301 answer or a setMeta runs it, so the order of those
 * calls matters.
 */
#include "DealerFixture.h"

#include <cmath>
#include <stdexcept>

namespace {

// Records the answers a preference callback receives, none as "-".
struct Respuestas {
    QStringList vistas;
    // The lambda holds a pointer to this object, so a Respuestas must outlive the wait: its
    // callback has to run or be replaced before it goes out of scope.
    Usuario::MetaCallback callback()
    {
        return [this](const std::optional<QString>& v) { vistas << v.value_or("-"); };
    }
};

} // namespace

TEST_F(DealerTest, theUserNeedsConfiguringExceptForEventsAndTableRequests)
{
    Usuario::reiniciar();
    const std::function<void()> operaciones[] = {
        [] { Usuario::jugador(); },
        [] { Usuario::ID(); },
        [] { Usuario::password(); },
        [] { Usuario::setSaldo(1); },
        [] { Usuario::difSaldo(); },
        [] { Usuario::resetDifs(); },
        [] { Usuario::vidas(); },
        [] { Usuario::mesa(); },
        [] { Usuario::setChatEnabled(true); },
        [] { Usuario::getMeta("mesa"); },
        [] { Usuario::setMeta("mesa", "azul"); },
        [] { Usuario::soyYo(nullptr); },
    };
    for (const auto& op : operaciones) {
        // Each operation must throw by itself, so each gets its own try; one that returns normally
        // reaches ADD_FAILURE and the loop still goes on to the next.
        try {
            op();
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Usuario no configurado!");
        }
    }
    oirEn<Usuario>({Usuario::EVENT_JOIN_MESA});
    Usuario::dispatchEvent(MesaEvent(Usuario::EVENT_JOIN_MESA, nullptr));
    Usuario::joinMesa(mesa("m1"), QString(), 1);
    Usuario::watchMesa(mesa("m1"), std::nullopt);
    EXPECT_EQ(eventos, QStringList{"Usuario.EVENT_JOIN_MESA:-"});
    // The two calls write a missing text differently: the empty QString given to joinMesa leaves
    // an empty field, while nullopt given to watchMesa is sent as the word null.
    EXPECT_EQ(link->sent(), QStringList({"17|m1||1", "27|m1|null"}));
    // The dealer's handlers that need the user skip without him.
    for (const char* code : {"25", "499", "498", "301", "27", "28"})
        llega(code, {"a", "b"});
}

TEST_F(DealerTest, theStartValuesGoIntoTheRegisteredPlayer)
{
    Jugador* yo = Usuario::jugador();
    EXPECT_EQ(yo, jugador(YO));
    EXPECT_EQ(Usuario::ID(), YO);
    EXPECT_EQ(Usuario::nickname(), "Yo Mismo");
    EXPECT_EQ(Usuario::password(), PASSWORD_USUARIO);
    EXPECT_FALSE(DatosInicio::configurado()); // the password lives in the player only
    EXPECT_EQ(JugadoresOnline::idUsuario(), YO);
    EXPECT_EQ(Usuario::vidas(), 0);
    EXPECT_EQ(Usuario::tiempoProxVida(), -1);
    EXPECT_EQ(Usuario::vip(), 0);
    EXPECT_EQ(Usuario::mesa(), nullptr);
    EXPECT_TRUE(Usuario::soyYo(yo));
    EXPECT_FALSE(Usuario::soyYo(jugador("7")));
    // Emptying the registry must not change who the user is: the pointer taken at the start still
    // has to match.
    JugadoresOnline::clear();
    EXPECT_EQ(Usuario::jugador(), yo);
}

TEST_F(DealerTest, balanceChangesAddUpOnlyWhileSeated)
{
    // Message 37 carries the balance as its sixth argument, so counting starts from 100. Seated,
    // 100 to 90 gives -10 and 90 to 120 gives +30, which add up to 20.
    llega("37", {YO, "", "", "", "", "100"});
    Usuario::setMesa(mesa("m1"));
    llega("25", {YO, "90"});
    llega("25", {YO, "-", "120"});
    EXPECT_EQ(Usuario::saldo(), 120);
    EXPECT_EQ(Usuario::difSaldo(), 20);
    Usuario::setMesa(nullptr);
    // After leaving the table a new balance is still stored, but the move from 120 to 130 adds
    // nothing to the difference.
    llega("25", {YO, "130"});
    EXPECT_EQ(Usuario::difSaldo(), 0);
    EXPECT_EQ(Usuario::saldo(), 130);
}

TEST_F(DealerTest, aDifferenceThatWouldBeNoNumberIsReset)
{
    // The starting balance is no number, so the step to 50 has no usable difference; it must read
    // 0 instead of spoiling later sums.
    llega("37", {YO, "", "", "", "", "mucho"});
    Usuario::setMesa(mesa("m1"));
    Usuario::setSaldo(50);
    EXPECT_EQ(Usuario::difSaldo(), 0);
    Usuario::setElo(std::nan(""));
    EXPECT_EQ(Usuario::difElo(), 0);
}

TEST_F(DealerTest, theBalanceMessageIsForTheUserAndNeedsANumber)
{
    oir(*Usuario::jugador(), EVENTOS_JUGADOR);
    oir(*jugador("7"), EVENTOS_JUGADOR);
    Usuario::setSaldo(40);
    struct Caso {
        QStringList args;
        double saldo;
        int eventos;
    };
    // The cases run in order on one balance, so a rejected message expects the value left by the
    // case before. The third argument is read when there is one, otherwise the second: "1", "2",
    // "3" gives 2, and "1" with an empty third keeps 66 without falling back to 1. A message for
    // the user raises one event even when its number is rejected; one for player 7 raises none.
    const Caso casos[] = {
        {{YO, "55"}, 55, 1},    {{YO, "x", "66"}, 66, 1}, {{YO, "nada"}, 66, 1},       {{YO}, 66, 1},
        {{YO, "1", ""}, 66, 1}, {{"7", "999"}, 66, 0},    {{YO, "1", "2", "3"}, 2, 1},
    };
    for (const Caso& c : casos) {
        eventos.clear();
        llega("25", c.args);
        EXPECT_EQ(Usuario::saldo(), c.saldo) << c.args.join(",").toStdString();
        EXPECT_EQ(eventos.size(), c.eventos) << c.args.join(",").toStdString();
    }
}

TEST_F(DealerTest, livesVipAndPrices)
{
    oir(*Usuario::jugador(), EVENTOS_JUGADOR);
    llega("499", {"4", "-1"});
    llega("499", {"5"}); // too short: the lives are kept
    llega("498", {"3"});
    EXPECT_EQ(Usuario::vidas(), 4);
    EXPECT_EQ(Usuario::tiempoProxVida(), -1);
    EXPECT_EQ(Usuario::vip(), 3);
    // Exactly two events: the short 499 neither changes the lives nor announces them.
    EXPECT_EQ(eventos, QStringList({"Jugador.EVENT_VIDAS_UPDATED:100", "Jugador.EVENT_VIP_UPDATED:100"}));

    // The exchange rate is heard only once per query, so the second 496 leaves 10 and 45 in place.
    dealer->consultarTipoCambioVidas();
    llega("496", {"10", "45"});
    llega("496", {"1", "2"}); // one-shot
    EXPECT_EQ(Opciones::tipoCambioVidas().one, 10);
    EXPECT_EQ(Opciones::tipoCambioVidas().full, 45);

    llega("401", {"500"}); // not listening yet
    EXPECT_TRUE(escenas.calls.isEmpty());
    // Unlike the 496 listener, this one stays: both 401 messages reach the scene, and the later
    // cost, 700, is the one kept.
    dealer->consultarCostoCambioNick();
    llega("401", {"500"});
    llega("401", {"700"});
    EXPECT_EQ(Opciones::costoCambioNick(), 700);
    dealer->pedirCambioNick("Otro");
    llega("400");
    EXPECT_EQ(escenas.calls, QStringList({"habilitarCambioNick", "habilitarCambioNick", "exitoCambioNick"}));
}

TEST_F(DealerTest, theSwitchesWriteTheRecordThenSend)
{
    Usuario::setChatEnabled(true);
    Usuario::setMostrarPerfil(false);
    // The new values can be read at once, with no answer from the server; on is sent as 1 and off
    // as 0.
    EXPECT_TRUE(Usuario::chatEnabled());
    EXPECT_FALSE(Usuario::mostrarPerfil());
    EXPECT_EQ(link->sent(), QStringList({"62|1", "61|0"}));
}

TEST_F(DealerTest, aForcedReadOfTheTableColourAnswersTheDefaultAndAsks)
{
    // Pairs of server answer and text the callback should see: an empty answer hands over "verde",
    // not an empty text. The second 301 of each pass, "rojo", must not reach the callback again.
    for (const auto& [respuesta, visto] : {std::pair{"azul", "azul"}, {"", "verde"}}) {
        Respuestas r;
        link->clearSent();
        EXPECT_EQ(Usuario::getMeta("mesa", r.callback(), true), std::optional<QString>("verde"));
        EXPECT_EQ(link->sent(), QStringList{"301|mesa"});
        EXPECT_TRUE(r.vistas.isEmpty());
        llega("301", {"mesa", respuesta});
        llega("301", {"mesa", "rojo"});
        EXPECT_EQ(r.vistas, QStringList{visto}) << respuesta;
        // Puts the colour back after "rojo", so that the next pass starts from "verde" too.
        Usuario::setMeta("mesa", "verde", false);
    }
}

TEST_F(DealerTest, readingAPreferenceFromTheCacheOrTheServer)
{
    Respuestas r;
    // A value already held runs the callback inside the call, which is why it has been seen
    // although nothing was sent.
    EXPECT_EQ(Usuario::getMeta("dobleClick", r.callback()), std::optional<QString>("1"));
    EXPECT_EQ(Usuario::getMeta("optIdioma"), std::optional<QString>("es"));
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_EQ(r.vistas, QStringList{"1"});

    EXPECT_EQ(Usuario::getMeta("optAudio", r.callback()), std::nullopt);
    EXPECT_EQ(link->sent(), QStringList{"301|optAudio"});
    // An empty answer for a key without a default reaches the callback as none, recorded as "-".
    llega("301", {"optAudio", ""});
    EXPECT_EQ(r.vistas, QStringList({"1", "-"}));
    EXPECT_EQ(Usuario::getMeta("rewardStatus"), std::nullopt); // no callback: still asks
    EXPECT_EQ(link->sent().last(), "301|rewardStatus");
}

TEST_F(DealerTest, aLaterCallbackReplacesTheWaitingOne)
{
    Respuestas f, g;
    Usuario::getMeta("optAudio", f.callback());
    Usuario::getMeta("optAudio", g.callback());
    // Both reads send their own request, but only one callback per key waits. The first answer
    // uses up the second callback; the next answer only updates the stored value.
    EXPECT_EQ(link->sent(), QStringList(2, "301|optAudio"));
    llega("301", {"optAudio", "0"});
    llega("301", {"optAudio", "1"});
    EXPECT_TRUE(f.vistas.isEmpty());
    EXPECT_EQ(g.vistas, QStringList{"0"});
    EXPECT_EQ(Usuario::getMeta("optAudio"), std::optional<QString>("1"));
}

TEST_F(DealerTest, aLocalWriteAnswersTheWaitingCallback)
{
    Respuestas r;
    Usuario::getMeta("mesa", r.callback(), true);
    link->clearSent();
    Usuario::setMeta("mesa", "azul");
    EXPECT_EQ(link->sent(), QStringList{"300|mesa|azul"});
    EXPECT_EQ(r.vistas, QStringList{"azul"});
    // The write has already used up the callback, so this late answer replaces the stored "azul"
    // without running it again.
    llega("301", {"mesa", "gris"});
    EXPECT_EQ(Usuario::getMeta("mesa"), std::optional<QString>("gris"));
    EXPECT_EQ(r.vistas, QStringList{"azul"});
}

TEST_F(DealerTest, anEmptyWriteStoresNothingButRunsTheCallback)
{
    Respuestas r;
    Usuario::getMeta("mesa", r.callback(), true);
    link->clearSent();
    Usuario::setMeta("mesa", "");
    EXPECT_TRUE(link->sent().isEmpty());
    // The callback gets the value still held, not the empty text that was written.
    EXPECT_EQ(r.vistas, QStringList{"verde"});
}

TEST_F(DealerTest, anAnswerWithTheKeyAloneIsIgnoredAndAStoredAnswerIsAnnounced)
{
    Respuestas r;
    oirEn<Usuario>({"Usuario.EVENT_META_VALUE.optAudio"});
    Usuario::getMeta("optAudio", r.callback());
    // The callback must survive this message, since the full answer below still has to reach it.
    llega("301", {"optAudio"});
    EXPECT_TRUE(r.vistas.isEmpty());
    EXPECT_TRUE(eventos.isEmpty());
    llega("301", {"optAudio", "1"});
    EXPECT_EQ(r.vistas, QStringList{"1"});
    EXPECT_EQ(eventos, QStringList{"Usuario.EVENT_META_VALUE.optAudio"});
}

TEST_F(DealerTest, theCreateTableSettingsNeverHoldThePassword)
{
    Mesa privada("Mesa de Ana");
    privada.setMaxJugadores(4);
    privada.setApuesta(2500);
    privada.setNivel(3);
    privada.setPrivada(true);
    privada.setPassword("clave");
    privada.setParams({"1", "500", "x"});
    // Fields are joined by ";;", and the one after Priv stays empty although the table has a
    // password. The last field holds the table's parameters from the second on, so 1, 500, x ends
    // as "500;x"; a list passed in replaces that part.
    EXPECT_EQ(Usuario::parametrosCrearMesa(privada), "Mesa de Ana;;4;;2500;;3;;1;;Priv;;;;500;x");
    privada.setPrivada(false);
    EXPECT_EQ(Usuario::parametrosCrearMesa(privada, QStringList{"otra"}),
              "Mesa de Ana;;4;;2500;;3;;1;;Pub;;;;otra");
}
