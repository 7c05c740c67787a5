/*
 * Feeds numbered server messages to the dealer through llega and checks what they do to player
 * records, block and favourite marks, ratings and search replies. Most tests attach listeners
 * first, then deliver messages, then compare the whole eventos list, so an extra, lost or
 * reordered event fails like a wrong field. The lobby messages need setupJugadores before them,
 * while 37, 38 and 62 are taken without it. Answers such as 4, 9 and 56 are taken once, which
 * makes the order of setup and delivery matter.
 */
#include "DealerFixture.h"

#include <cmath>

namespace {
// The 17 fields of a 37 message go by position: id at 0, surname at 2, balance at 5, photo at 9
// and level at 11. A field added or moved here shifts what the profile tests read.
QStringList perfil(const QString& id, const QString& saldo = "1500",
                   const QString& foto = "http://fotos.example.org/a.jpg")
{
    return {id,  "x",    "Perez", "1990-02-03", "M", saldo, "40", "21", "2", foto, "https://perfil/a",
            "3", "1234", "55",    "9",          "1", "0"};
}
} // namespace

TEST_F(DealerTest, thePlayerListListensOnceAndFillsTheRegistry)
{
    oirTodo();
    dealer->setupJugadores();
    dealer->setupJugadores(); // a handler is added at most once
    // Groups of four: id, nickname, state, level. The second group has an empty id, and "3",
    // "cola" is half a group, so players 1 and 2 are the ones expected.
    llega("4", {"1", "Ana", "0", "2", "", "Nadie", "0", "1", "2", "Beto", "2", "4", "3", "cola"});
    // The first list used up the handler, so this one registers nobody and announces no second
    // EVENT_READY.
    llega("4", {"9", "Tarde", "0", "0"});
    EXPECT_EQ(eventos, QStringList{"JugadoresOnline.EVENT_READY"});
    EXPECT_EQ(jugador("1")->nickname(), "Ana");
    EXPECT_EQ(jugador("2")->estado(), "2");
    EXPECT_EQ(jugador("2")->nivel(), "4");
    EXPECT_FALSE(JugadoresOnline::contains("3")); // an incomplete last group is not read
    EXPECT_FALSE(JugadoresOnline::contains("9"));
}

TEST_F(DealerTest, theBlockedListMarksOnceAndSkipsEmptyIds)
{
    dealer->setupJugadores();
    // A listener needs an existing record, so player 5 is registered before the list arrives.
    // Player 6 is marked as well, but nobody listens to it and its event is not in eventos.
    oir(*jugador("5"), EVENTOS_JUGADOR);
    llega("9", {"5", "", "6"});
    llega("9", {"8"});
    EXPECT_TRUE(jugador("5")->bloqueado());
    EXPECT_TRUE(jugador("6")->bloqueado());
    EXPECT_FALSE(JugadoresOnline::contains("8"));
    EXPECT_EQ(eventos, QStringList{"Jugador.EVENT_BLOCK_CHANGED:5"});
}

TEST_F(DealerTest, playersComeGoAndChangeWhileTheLobbyListens)
{
    llega("5", {"7", "Ana", "2"}); // before setupJugadores nobody listens
    EXPECT_FALSE(JugadoresOnline::contains("7"));
    dealer->setupJugadores();
    oirTodo();
    // The same message as the first one, which now finds a handler and registers player 7. The
    // record has to exist before the next line can listen to it.
    llega("5", {"7", "Ana", "2"});
    oir(*jugador("7"), EVENTOS_JUGADOR);
    llega("35", {"7", "1"});
    llega("8", {"7", "0"});
    llega("8", {"7", "1"});
    // The last three departures give two events: one with player 7, and one with no player,
    // written as "-".
    llega("6", {"7"});
    llega("6", {"nunca"});
    llega("6", {""});
    EXPECT_EQ(eventos, QStringList({"JugadoresOnline.EVENT_PLAYER_ONLINE:7", "Jugador.EVENT_STATE_CHANGED:7",
                                    "Jugador.EVENT_UPDATED:7", "Jugador.EVENT_UPDATED:7",
                                    "JugadoresOnline.EVENT_PLAYER_OFFLINE:7",
                                    "JugadoresOnline.EVENT_PLAYER_OFFLINE:-"}));
    EXPECT_FALSE(JugadoresOnline::contains("7"));
}

TEST_F(DealerTest, theBlockFlagZeroMeansBlocked)
{
    dealer->setupJugadores();
    // Text that is no number counts as blocked, as "0" does. The outgoing request runs the other
    // way round: 8|7|1 is sent for a player not yet blocked.
    for (const auto& [flag, bloqueado] : {std::pair{"0", true}, {"1", false}, {"x", true}, {"2", false}}) {
        llega("8", {"7", flag});
        EXPECT_EQ(jugador("7")->bloqueado(), bloqueado) << flag;
    }
}

TEST_F(DealerTest, aProfileReplacesTheRecordWithTheSecurePhoto)
{
    Jugador* j = jugador("7");
    oir(*j, EVENTOS_JUGADOR);
    // The profile is written into the record already registered, so the pointer taken before the
    // message shows the new values.
    llega("37", perfil("7"));
    EXPECT_EQ(j->apellido(), "Perez");
    EXPECT_EQ(j->nacimiento(), "1990-02-03");
    EXPECT_EQ(j->saldo(), 1500);
    EXPECT_EQ(j->jugadas(), 40);
    EXPECT_EQ(j->ganadas(), 21);
    EXPECT_EQ(j->abandonadas(), 2);
    EXPECT_EQ(j->data().foto, "https://fotos.example.org/a.jpg");
    EXPECT_EQ(j->data().perfil, "https://perfil/a");
    EXPECT_EQ(j->nivel(), "3");
    EXPECT_EQ(j->elo(), 1234);
    EXPECT_EQ(j->puntajeSemanal(), 55);
    EXPECT_EQ(j->vecesGanado(), 9);
    EXPECT_TRUE(j->mostrarPerfil());
    EXPECT_FALSE(j->chatEnabled());
    // No balance was known before, so the whole 1500 counts as the difference.
    EXPECT_EQ(j->difSaldo(), 1500);
    EXPECT_EQ(eventos, QStringList{"Jugador.EVENT_UPDATED:7"});

    // An http photo is turned into https, as above. Another scheme or a relative path leaves the
    // photo empty instead of keeping the earlier one.
    for (const char* foto : {"ftp://x/a.jpg", "javascript:alert(1)", "fotos/a.jpg"}) {
        llega("37", perfil("7", "1500", foto));
        EXPECT_EQ(j->data().foto, "") << foto;
    }
    llega("37", perfil("7", "caro"));
    // A balance that is no number becomes NaN, which compares unequal even to itself, hence isnan
    // instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(j->saldo()));
    llega("37", {""});
    // One event from the first profile, three from the photos and one from "caro" make 5. The
    // profile with an empty id adds none.
    EXPECT_EQ(eventos.size(), 5);
}

TEST_F(DealerTest, aLaterProfileKeepsTheUsersLivesAndVip)
{
    llega("499", {"3", "60000"});
    llega("498", {"2"});
    // Lives and VIP level come in messages 499 and 498, not in a profile, so replacing the user's
    // record has to carry them over, along with the password.
    llega("37", perfil(YO));
    llega("37", perfil(YO, "2000"));
    EXPECT_EQ(Usuario::vidas(), 3);
    EXPECT_EQ(Usuario::tiempoProxVida(), 60000);
    EXPECT_EQ(Usuario::vip(), 2);
    EXPECT_EQ(Usuario::saldo(), 2000);
    EXPECT_EQ(Usuario::password(), PASSWORD_USUARIO);
}

TEST_F(DealerTest, aRatingIsTakenOnlyWhenItIsANumber)
{
    Jugador* j = jugador("7");
    oir(*j, EVENTOS_JUGADOR);
    llega("38", {"", "7", "", "1500"});
    // The id is at position 1 and the rating at 3. Text, a missing field and an empty field leave
    // 1500 in place and raise no event.
    llega("38", {"", "7", "", "alto"});
    llega("38", {"", "7", ""});
    llega("38", {"", "7", "", ""});
    EXPECT_EQ(j->elo(), 1500);
    EXPECT_EQ(eventos, QStringList{"Jugador.EVENT_UPDATED:7"});

    Usuario::setElo(1000);
    // Taking a table fixes the rating that differences are counted from, so it must follow setElo:
    // 1040 - 1000 = 40.
    Usuario::setMesa(mesa("m1"));
    llega("38", {"", YO, "", "1040"});
    EXPECT_EQ(Usuario::elo(), 1040);
    EXPECT_EQ(Usuario::difElo(), 40);
}

TEST_F(DealerTest, theTableChatSwitchOfAPlayer)
{
    Jugador* j = jugador("7");
    oir(*j, EVENTOS_JUGADOR);
    llega("62", {"7", "1"});
    EXPECT_TRUE(j->chatEnabled());
    // The flag is compared as text: "01" is not "1" and switches the chat off.
    llega("62", {"7", "01"});
    EXPECT_FALSE(j->chatEnabled());
    EXPECT_EQ(eventos, QStringList(2, "Jugador.EVENT_CHAT_UPDATED:7"));
}

TEST_F(DealerTest, theFavouritesAnswerMarksRegisteredPlayersOnly)
{
    oirTodo();
    // Registers player 7 before the answer, because the answer marks known players and does not
    // create records.
    jugador("7");
    dealer->listFavoritos();
    llega("56", {"AMIGO", "7"}); // another relation: still waiting
    EXPECT_FALSE(jugador("7")->favorito());
    llega("56", {"FAV", "7", "nadie"});
    // The first FAV answer ended the wait, so this one adds no second EVENT_FAV_UPDATED.
    llega("56", {"FAV", "8"});
    EXPECT_TRUE(jugador("7")->favorito());
    EXPECT_FALSE(JugadoresOnline::contains("nadie"));
    EXPECT_EQ(eventos, QStringList{"JugadoresOnline.EVENT_FAV_UPDATED"});
}

TEST_F(DealerTest, aSearchReplyLeavesOutPlayersThatAreNotOnline)
{
    jugador("7");
    jugador("9");
    dealer->busquedaAvanzada(18, 99, "M", "0");
    // Pairs of id and nickname. Player 8 is not registered and 10 lacks its nickname, so the scene
    // gets 7 and 9, and Ana's new nickname is stored.
    llega("42", {"7", "Ana Nueva", "8", "Fantasma", "9", "Beto", "10"});
    // An empty reply still reaches the scene, with no ids, so a search without results is also
    // answered.
    llega("42", {});
    EXPECT_EQ(escenas.calls, QStringList({"net_BusquedaReady:7,9", "net_BusquedaReady"}));
    EXPECT_EQ(jugador("7")->nickname(), "Ana Nueva");
    EXPECT_FALSE(JugadoresOnline::contains("8"));
    EXPECT_FALSE(JugadoresOnline::contains("10"));
}
