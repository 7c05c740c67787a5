// Joining a table end to end: the seat request, the server's seating messages, the frame with
// its header and the rotated seats; a reconnection list that leaves seats free.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "config/Usuario.h"
#include "model/registry/MesasOnline.h"
#include "platform/TextField.h"

namespace {

// Goes both to the scripted peer and to the client's settings; the two must be equal for either
// side to read the other.
const QString KEY = QStringLiteral("qwertyu");
const QString YO = QStringLiteral("100");

// Arguments of a 37 answer for one player; the sixth, 1250000, is the balance.
QStringList perfil(const QString& id)
{
    return {id, "-", "Perez", "1990-01-01", "F",  "1250000", "10", "5", "1",
            "", "",  "2",     "1500",       "30", "4",       "1",  "1"};
}

class MesaE2E : public ClienteFixture {
protected:
    void SetUp() override
    {
        // Has to come first: it creates the peer, whose port the start parameters below need.
        preparar(KEY);
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", KEY}});
        iniciar({{"idJugadorWeb", YO},
                 {"nickWeb", "Ana Maria"},
                 {"passwordWeb", "pw"},
                 {"modalidadWeb", "conga"},
                 {"idiomaWeb", "es"},
                 {"salas", "1|Sala Norte"},
                 {"rozamientoGrande", "5"},
                 {"puertos", QString::number(peer->port())}});
    }
    bool llego(const QString& codigo)
    {
        // The peer's codes add up over the test, so this is true at once for a code received
        // earlier; it does not wait for a new one.
        return spin([&] { return peer->codes().contains(codigo); });
    }
    // Plays the server's side of the login: the client's 0 gets `respuesta`, then its request for
    // the user's data gets the profile. Two stacked scenes mean the lobby is open.
    void entrar(const QString& respuesta)
    {
        ASSERT_TRUE(llego("0"));
        peer->sendText("0|" + respuesta);
        ASSERT_TRUE(llego("37"));
        peer->send("37", perfil(YO));
        ASSERT_TRUE(spin([&] { return escenas().size() >= 2; }));
    }
};

TEST_F(MesaE2E, aSeatRequestIsAnsweredBySeatingAndTheFrameShowsTheTable)
{
    entrar("OK");
    ASSERT_TRUE(llego("12"));
    // Players come in groups of four arguments. Their names have to be sent here, because the 23
    // messages below carry only ids.
    peer->send("4", {"201", "Beto", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
    peer->send("12", {"Norte 1", "1", "0", "-", "-", "2500000000", "-", "4", "0", "1", "3", "0;1"});
    // The table arrives over a real socket, so the test waits for its data before joining it.
    ASSERT_TRUE(spin([&] { return MesasOnline::getById("Norte 1")->maxJugadores() == 4; }));

    Usuario::joinMesa(MesasOnline::getById("Norte 1"), std::nullopt, 1);
    ASSERT_TRUE(llego("17"));
    EXPECT_TRUE(peer->messages().last().text.startsWith("17|Norte 1|"));
    peer->send("23", {"Norte 1", YO, "", "1", ""});
    peer->send("23", {"Norte 1", "201", "", "0", ""});
    peer->send("23", {"Norte 1", "202", "", "2", ""});
    peer->send("23", {"Norte 1", "203", "", "3", ""});
    // The seatings arrive one at a time, so waiting for the scene alone could catch a table that
    // is still filling up.
    ASSERT_TRUE(spin(
        [&] { return escenas().size() == 3 && frame()->mesa() && frame()->mesa()->cantJugadores() == 4; }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(testkit::textOf(frame(), "nombre"), "Norte 1");
    EXPECT_EQ(testkit::textOf(frame(), "cantJugadores"), "4");
    EXPECT_EQ(testkit::textOf(frame(), "puntosParaGanar"), "2.50B");
    EXPECT_EQ(testkit::stateOf(frame(), "banderaNivel"), "n3");
    // The user at position 1: position 0 sits in seat 4, 2 in seat 3, 3 in seat 2.
    EXPECT_EQ(puestos(), QStringList({"-", "Dario", "Carla", "Beto", "-", "-"}));
    // Four of four places are taken, so there is nobody to wait for.
    EXPECT_FALSE(frame()->texto()->isVisible());
    // Each seat asks for its player's data.
    ASSERT_TRUE(spin([&] { return peer->codes().count("37") >= 5; }));
}

TEST_F(MesaE2E, aReconnectionListWithFreeSeatsShowsTheWaitingMessage)
{
    entrar("RECONEXION");
    ASSERT_TRUE(llego("47"));
    // The table must come before the player list, since 19 does not say which table it belongs to.
    peer->send("15", {"m7", "-", "-", "-", "300", "4", "-", "pub", "con", "1", "0;x"});
    peer->send("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
    ASSERT_TRUE(spin([&] { return escenas().size() == 3; }));
    // Position 3 is free, so seat 2 stays hidden; the user at position 1 again puts position 0 in
    // seat 4 and 2 in seat 3.
    EXPECT_EQ(puestos(), QStringList({"-", "-", "Caro", "Beto", "-", "-"}));
    EXPECT_TRUE(frame()->texto()->isVisible());
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("espera"));
    // Without this check a missing label would pass, as two empty texts are equal.
    EXPECT_FALSE(Idioma::getEtiqueta("espera").isEmpty());
}

} // namespace
