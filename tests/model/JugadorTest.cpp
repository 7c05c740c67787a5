/*
 * Tests a player's record and the texts derived from it: state names, level letters, and photo and
 * profile addresses. setData() copies a new record in, works out how the balance and elo changed,
 * and keeps the fields that the record must not overwrite. The address bases and the data request
 * are static and shared by all players, so the tests that set them use JugadorConfig, which clears
 * them afterwards.
 */
#include "model/Jugador.h"

#include "config/Despliegue.h"

#include <cmath>
#include <gtest/gtest.h>

class JugadorConfig : public ::testing::Test {
protected:
    void TearDown() override
    {
        Jugador::setBaseFotos({});
        Jugador::setBasePerfiles({});
        // One test installs a lambda that refers to a local list; left in place, it would refer to
        // a variable that no longer exists.
        Jugador::setPedidoDatos(nullptr);
        Despliegue::limpiar();
    }
};

TEST(Jugador, stateNames)
{
    const std::pair<QString, QString> casos[] = {
        {"0", "Lobby"}, {"1", "Duenio"},      {"2", "Jugando"}, {"3", "Espectador"}, {"7", "Lobby"},
        {"", "Lobby"},  {QString(), "Lobby"}, {"-1", "Lobby"},  {"x", "Lobby"},
    };
    // One player goes through all the rows, so a fallback must also replace the name left by the
    // row before: "Espectador" from "3" turns into "Lobby" for "7".
    Jugador j("1");
    for (const auto& [estado, nombre] : casos) {
        j.setEstado(estado);
        EXPECT_EQ(j.fullEstado(), nombre) << estado.toStdString();
    }
}

TEST(Jugador, levelLetters)
{
    // Only 0 to 4 have a letter. Other levels come back as given, unlike unknown states, which all
    // become "Lobby".
    const std::pair<QString, QString> casos[] = {
        {"0", "E"}, {"1", "D"}, {"2", "C"},     {"3", "B"},   {"4", "A"},
        {"9", "9"}, {"", ""},   {"abc", "abc"}, {"-2", "-2"},
    };
    Jugador j("1");
    for (const auto& [nivel, letra] : casos) {
        j.data().nivel = nivel;
        EXPECT_EQ(j.letraNivel(), letra) << nivel.toStdString();
    }
}

TEST(Jugador, recordReplacementGivesDifferences)
{
    Jugador j("1");
    // NaN means that no record has arrived yet, which keeps it apart from a real difference of 0.
    EXPECT_TRUE(std::isnan(j.difSaldo()));
    JugadorData r;
    r.saldo = 100;
    r.elo = 1500;
    j.setData(r);
    EXPECT_EQ(j.difSaldo(), 100); // a new player holds 0
    EXPECT_EQ(j.difElo(), 1500);
    r.saldo = 80;
    r.elo = 1510;
    j.setData(r);
    // The difference is new minus old, 80 - 100 = -20, so it has to be taken before the old
    // balance is overwritten.
    EXPECT_EQ(j.difSaldo(), -20);
    EXPECT_EQ(j.difElo(), 10);
    EXPECT_EQ(j.saldo(), 80);
}

TEST(Jugador, balanceWithNoValueCountsAsNoChange)
{
    Jugador j("1");
    // 50 - NaN would itself be NaN; the difference must come out as 0 instead.
    j.data().saldo = std::nan("");
    JugadorData r;
    r.saldo = 50;
    j.setData(r);
    EXPECT_EQ(j.difSaldo(), 0);
}

TEST(Jugador, replacementKeepsProfileAndUserOnlyFields)
{
    Jugador j("1");
    j.data().vidas = 3;
    j.data().vip = 2;
    j.data().tiempoProxVida = 60000;
    JugadorData r;
    r.apellido = "Perez";
    r.chatEnabled = true;
    // Set to 9 to show that it is ignored: setData() takes apellido and chatEnabled from the
    // record but leaves vidas, vip and tiempoProxVida as they were.
    r.vidas = 9;
    j.setData(r);
    EXPECT_EQ(j.apellido(), "Perez");
    EXPECT_TRUE(j.chatEnabled());
    EXPECT_EQ(j.data().vidas, 3);
    EXPECT_EQ(j.data().vip, 2);
    EXPECT_EQ(j.data().tiempoProxVida, 60000);
    r.apellido = "Otro";
    EXPECT_EQ(j.apellido(), "Perez"); // a copy, not the record given

    // desdePerfil() copies the profile part only, so vidas and tiempoProxVida come out at their
    // defaults, 0 and NaN, not at the 3 and 60000 held by the player.
    const JugadorData copia = JugadorData::desdePerfil(j.data());
    EXPECT_EQ(copia.apellido, "Perez");
    EXPECT_EQ(copia.vidas, 0);
    EXPECT_TRUE(std::isnan(copia.tiempoProxVida));
}

TEST(Jugador, firstWordOfNickname)
{
    EXPECT_EQ(Jugador("1", "Juan Carlos").primerNombre(), "Juan");
    EXPECT_EQ(Jugador("1", "Solo").primerNombre(), "Solo");
    // The name is cut at the first space without trimming, so a leading space leaves nothing.
    EXPECT_EQ(Jugador("1", " lead").primerNombre(), "");
    EXPECT_EQ(Jugador("1").primerNombre(), "");
}

TEST_F(JugadorConfig, photoAndProfileBuiltFromTheId)
{
    Jugador j("1234");
    EXPECT_EQ(j.foto(), ""); // nothing configured
    EXPECT_EQ(j.perfil(), "");
    Jugador::setBaseFotos("https://pics.example/");
    Jugador::setBasePerfiles("https://social.example/profile/");
    EXPECT_EQ(j.foto(), "https://pics.example/1234/picture?type=square&redirect=true&height=50&width=50");
    EXPECT_EQ(j.perfil(), "https://social.example/profile/1234");
    // The id is percent-encoded to stay within one path segment: "/" becomes %2F and "?" becomes
    // %3F, so it can neither add a path step nor start the query early.
    EXPECT_EQ(Jugador("a/../b?x").foto(),
              "https://pics.example/a%2F..%2Fb%3Fx/picture?type=square&redirect=true&height=50&width=50");
    // This base has no final slash and uses http; the address still gets its slash and is raised
    // to https.
    Jugador::setBaseFotos("http://pics.example");
    EXPECT_TRUE(j.foto().startsWith("https://pics.example/1234/"));
    Jugador::setBaseFotos("ftp://pics.example");
    EXPECT_EQ(j.foto(), "");
}

TEST_F(JugadorConfig, deploymentGivesTheBasesUntilSetHere)
{
    Despliegue::aplicar(QVariantMap{{Jugador::DESPLIEGUE_BASE_FOTOS, "http://pics.deploy"},
                                    {Jugador::DESPLIEGUE_BASE_PERFILES, "https://social.deploy/u/"}});
    Jugador j("9");
    EXPECT_EQ(j.foto(), "https://pics.deploy/9/picture?type=square&redirect=true&height=50&width=50");
    EXPECT_EQ(j.perfil(), "https://social.deploy/u/9");
    Jugador::setBaseFotos("https://pics.example");
    EXPECT_TRUE(j.foto().startsWith("https://pics.example/9/"));
}

TEST_F(JugadorConfig, updateAsksThroughTheInstalledRequest)
{
    Jugador j("77");
    j.update(); // no dealer yet: nothing happens
    QStringList pedidos;
    Jugador::setPedidoDatos([&](const QString& id) { pedidos << id; });
    j.update();
    // A player with an empty id sends no request, so only "77" is recorded.
    Jugador("").update();
    EXPECT_EQ(pedidos, QStringList({"77"}));
}

TEST(Jugador, listenersAreHeldWeakly)
{
    Jugador j("1");
    int llamadas = 0;
    auto dueno = std::make_unique<QObject>();
    j.addEventListener(Jugador::EVENT_UPDATED, dueno.get(), [&](const platform::Event&) { ++llamadas; });
    j.dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    // Destroying the owner is enough to drop the listener, with no removeEventListener() call.
    // DataProvider differs: it holds its listeners strongly.
    dueno.reset();
    j.dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    EXPECT_EQ(llamadas, 1);
    EXPECT_FALSE(j.hasEventListener(Jugador::EVENT_UPDATED));
}
