/*
 * Drives the chat hub and the weekly ranking from both sides. Incoming messages are injected by
 * code through llega, and the events they cause are compared as text lines in eventos; outgoing
 * chat is checked by what the fake link has sent. Codes 2, 20 and 7 carry lobby, table and private
 * lines in both directions, while 57 to 60 feed the ranking store. A test has to subscribe with
 * oirEn or oirTodo before it injects, since eventos holds only what was listened to.
 */
#include "DealerFixture.h"
#include "event/Evento.h"
#include "event/JugadorEvent.h"

namespace {
// One ranking entry as the server sends it, five fields long: nickname, points, times won, photo
// and profile. The photo address is plain http on purpose, because the store is expected to give
// it back as https.
QStringList entrada(const QString& nick, const QString& puntos)
{
    return {nick, puntos, "3", "http://f/" + nick + ".png", "https://perfil/" + nick};
}
} // namespace

TEST_F(DealerTest, chatLinesReachTheirChannelWithTheSender)
{
    oirEn<ChatManager>(
        {ChatManager::EVENT_CHAT_LOBBY, ChatManager::EVENT_CHAT_MESA, ChatManager::EVENT_CHAT_PRIV});
    llega("2", {"7", "-", "hola <b>todos</b>"});
    llega("20", {"m1", "8", "-", "en la mesa"});
    llega("7", {"9", "-", "solo a ti"});
    // An empty sender id drops the line, so four messages leave three events.
    llega("2", {"", "-", "sin emisor"});
    EXPECT_EQ(eventos, QStringList({"ChatManager.EVENT_CHAT_LOBBY:7>hola <b>todos</b>",
                                    "ChatManager.EVENT_CHAT_MESA:8>en la mesa",
                                    "ChatManager.EVENT_CHAT_PRIV:9>solo a ti"}));
    EXPECT_EQ(jugador("8")->ID(), "8");
}

TEST_F(DealerTest, aPrivateLineReachesEveryChatThatListens)
{
    QObject lobby, mesaChat;
    int enLobby = 0, enMesa = 0;
    ChatManager::addEventListener(ChatManager::EVENT_CHAT_PRIV, &lobby,
                                  [&](const platform::Event&) { ++enLobby; });
    ChatManager::addEventListener(ChatManager::EVENT_CHAT_PRIV, &mesaChat,
                                  [&](const platform::Event&) { ++enMesa; });
    llega("7", {"9", "-", "psst"});
    EXPECT_EQ(enLobby, 1);
    EXPECT_EQ(enMesa, 1);
    { // a view that is gone no longer receives lines
        auto efimera = std::make_unique<QObject>();
        ChatManager::addEventListener(ChatManager::EVENT_CHAT_PRIV, efimera.get(),
                                      [&](const platform::Event&) { ADD_FAILURE(); });
    }
    // Calls the hub directly, with no server message. The lobby count goes from 1 to 2, while the
    // listener whose context object died with the block above would report a failure if it still
    // ran.
    ChatManager::recvChatMsg(jugador("9"), "otra", ChatManager::CHANNEL_PRIV);
    EXPECT_EQ(enLobby, 2);
}

TEST_F(DealerTest, sendingThroughTheHubByChannel)
{
    Jugador* ana = jugador("7");
    // The text is not trimmed: both pairs of spaces are still there in the sent line.
    ChatManager::sendChatMsg(nullptr, "  hola  ", ChatManager::CHANNEL_LOBBY);
    ChatManager::sendChatMsg(nullptr, "en la mesa", ChatManager::CHANNEL_MESA); // no table
    ChatManager::sendChatMsg(nullptr, "a nadie", ChatManager::CHANNEL_PRIV);    // no target
    ChatManager::sendChatMsg(ana, "a ti", ChatManager::CHANNEL_PRIV);
    // A channel number that is none of the three sends nothing, even with a valid target. Of the
    // six calls in this test, three produce a line.
    ChatManager::sendChatMsg(ana, "otro canal", 3);
    // The table channel takes its destination from the user's current table, so the same call that
    // was dropped above now goes out as 20 with m1.
    Usuario::setMesa(mesa("m1"));
    ChatManager::sendChatMsg(nullptr, "en la mesa", ChatManager::CHANNEL_MESA);
    EXPECT_EQ(link->sent(), QStringList({"2|  hola  ", "7|7|a ti", "20|m1|en la mesa"}));
}

TEST_F(DealerTest, anUnknownChannelIsIgnoredOnReceiving)
{
    oirEn<ChatManager>(
        {ChatManager::EVENT_CHAT_LOBBY, ChatManager::EVENT_CHAT_MESA, ChatManager::EVENT_CHAT_PRIV});
    ChatManager::recvChatMsg(jugador("7"), "x", -1);
    ChatManager::recvChatMsg(jugador("7"), "x", 3);
    EXPECT_TRUE(eventos.isEmpty());
    // Subscribed only after the empty check. The two events differ in payload: the new target
    // carries a player and is written with ":7", the cleaning one carries nothing and is written
    // as its bare type.
    oirEn<ChatManager>({ChatManager::EVENT_NEW_PRIV_TARGET, ChatManager::EVENT_CLEAN_PRIV_TARGET});
    ChatManager::dispatchEvent(JugadorEvent(ChatManager::EVENT_NEW_PRIV_TARGET, jugador("7")));
    ChatManager::dispatchEvent(Evento(ChatManager::EVENT_CLEAN_PRIV_TARGET));
    EXPECT_EQ(eventos,
              QStringList({"ChatManager.EVENT_NEW_PRIV_TARGET:7", "ChatManager.EVENT_CLEAN_PRIV_TARGET"}));
}

TEST_F(DealerTest, withoutADealerTheHubSendsNothingAndDoesNotFail)
{
    // The fixture's link and dealer pointers must not be used after this. The test passes if the
    // calls below simply return.
    NetDealer::reiniciar();
    ChatManager::sendChatMsg(nullptr, "hola", ChatManager::CHANNEL_LOBBY);
    Usuario::getMeta("optAudio");
    Usuario::setChatEnabled(true);
    jugador("7")->update();
}

TEST_F(DealerTest, theWeeklyRankingLists)
{
    oirTodo();
    llega("57", {"3600"}); // no current list yet: stored, not announced
    llega("60", {"12"});
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(Ranking::countdown(), 3600);
    EXPECT_EQ(Ranking::puntaje(), 12);

    // Eleven fields make two entries of five and one left over; the incomplete tail is dropped.
    llega("58", entrada("Ana", "90") + entrada("Beto", "80") + QStringList{"cola"});
    ASSERT_EQ(Ranking::actual().size(), 2);
    // A copy, so it does not depend on the list that later messages replace. The entry carries no
    // separate id, so the nickname serves as the ID.
    const RankingItem primero = *Ranking::getItem(0);
    EXPECT_EQ(primero.ID, "Ana");
    EXPECT_EQ(primero.nickname, "Ana");
    EXPECT_EQ(primero.points, 90);
    EXPECT_EQ(primero.vecesGanado, 3);
    EXPECT_EQ(primero.fotoGuardada(), "https://f/Ana.png");
    EXPECT_EQ(primero.profile, "https://perfil/Ana");
    // Now that a current list exists, the countdown and the score are announced too. Together with
    // the two 58 messages that makes four updates, and the previous week's list in 59 adds the
    // final show event.
    llega("57", {"3500"});
    llega("60", {"15"});
    // A new list replaces the old one: the size is 1 afterwards, not 3.
    llega("58", entrada("Caro", "70"));
    EXPECT_EQ(Ranking::actual().size(), 1);
    llega("59", entrada("Dani", "99"));
    EXPECT_EQ(Ranking::getItemAnterior(0)->nickname, "Dani");
    EXPECT_EQ(eventos, QStringList({"Ranking.EVENT_UPDATED", "Ranking.EVENT_UPDATED", "Ranking.EVENT_UPDATED",
                                    "Ranking.EVENT_UPDATED", "Ranking.EVENT_SHOW"}));
}
