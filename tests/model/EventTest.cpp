/*
 * Pins what the event classes promise to code that sends and receives them: exact type texts,
 * clones that keep their class and payload, diagnostic text without the payload, and payload
 * pointers that turn null with their object. Receivers get the concrete class back from a
 * platform::Event with as<>(), so the clones are checked through it. The last test ties this to
 * dispatching, where a member function listens for one type and one class.
 */
#include "event/AnimationEvent.h"
#include "event/CartaEvent.h"
#include "event/DataChangeEvent.h"
#include "event/JugadorChatEvent.h"
#include "event/JugadorPosEvent.h"
#include "event/MesaEvent.h"
#include "event/NumberEvent.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

#include <gtest/gtest.h>

TEST(EventTypes, textsAreClassPointConstant)
{
    // The class name in front keeps types with the same constant name apart, such as
    // Jugador.EVENT_UPDATED and Ranking.EVENT_UPDATED, or the EVENT_READY of the two registries.
    const std::pair<QString, const char*> tipos[] = {
        {Jugador::EVENT_UPDATED, "Jugador.EVENT_UPDATED"},
        {Jugador::EVENT_STATE_CHANGED, "Jugador.EVENT_STATE_CHANGED"},
        {Jugador::EVENT_BLOCK_CHANGED, "Jugador.EVENT_BLOCK_CHANGED"},
        {Jugador::EVENT_CHAT_UPDATED, "Jugador.EVENT_CHAT_UPDATED"},
        {Jugador::EVENT_VIDAS_UPDATED, "Jugador.EVENT_VIDAS_UPDATED"},
        {Jugador::EVENT_VIP_UPDATED, "Jugador.EVENT_VIP_UPDATED"},
        {Mesa::EVENT_JOIN_JUGADOR, "Mesa.EVENT_JOIN_JUGADOR"},
        {Mesa::EVENT_LEAVE_JUGADOR, "Mesa.EVENT_LEAVE_JUGADOR"},
        {Mesa::EVENT_STATE_CHANGE, "Mesa.EVENT_STATE_CHANGE"},
        {JugadoresOnline::EVENT_READY, "JugadoresOnline.EVENT_READY"},
        {JugadoresOnline::EVENT_PLAYER_ONLINE, "JugadoresOnline.EVENT_PLAYER_ONLINE"},
        {JugadoresOnline::EVENT_PLAYER_OFFLINE, "JugadoresOnline.EVENT_PLAYER_OFFLINE"},
        {JugadoresOnline::EVENT_FAV_UPDATED, "JugadoresOnline.EVENT_FAV_UPDATED"},
        {MesasOnline::EVENT_READY, "MesasOnline.EVENT_READY"},
        {MesasOnline::EVENT_MESA_CREATED, "MesasOnline.EVENT_MESA_CREATED"},
        {MesasOnline::EVENT_MESA_REMOVED, "MesasOnline.EVENT_MESA_REMOVED"},
        {Ranking::EVENT_UPDATED, "Ranking.EVENT_UPDATED"},
        {Ranking::EVENT_SHOW, "Ranking.EVENT_SHOW"},
        {DataChangeEvent::DATA_CHANGE, "DataChangeEvent.DATA_CHANGE"},
        {DataChangeEvent::FULL_UPDATE, "DataChangeEvent.FULL_UPDATE"},
        {DataChangeEvent::ITEM_ADDED, "DataChangeEvent.ITEM_ADDED"},
        {DataChangeEvent::ITEM_REMOVED, "DataChangeEvent.ITEM_REMOVED"},
        {DataChangeEvent::CHANGE, "DataChangeEvent.CHANGE"},
    };
    for (const auto& [constante, texto] : tipos)
        EXPECT_EQ(constante, QString(texto));
}

TEST(EventTypes, copiesKeepClassTypeFlagsAndPayload)
{
    // The events point at these objects instead of copying them, so a clone must give back the
    // same addresses.
    Jugador j("1");
    Mesa m("t");

    const JugadorPosEvent pos(Mesa::EVENT_JOIN_JUGADOR, &j, 3);
    const auto copiaPos = pos.clone();
    // A clone that had lost its class would show up here as a null result, before any field is
    // read.
    const auto* p = copiaPos->as<JugadorPosEvent>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type, Mesa::EVENT_JOIN_JUGADOR);
    EXPECT_EQ(p->jugador, &j);
    EXPECT_EQ(p->pos, 3);
    EXPECT_FALSE(p->bubbles || p->cancelable);

    // The original is a temporary that is gone after this statement, so the checks below see only
    // what the clone holds. Both flags are set to true here because the case above covers their
    // default of false.
    const auto copiaChat =
        JugadorChatEvent("ChatManager.EVENT_CHAT_MESA", &j, "hola <b>", true, true).clone();
    const auto* c = copiaChat->as<JugadorChatEvent>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->msg, "hola <b>");
    EXPECT_TRUE(c->bubbles && c->cancelable);

    // The temporary clone lives until the end of the full expression, so the pointer from as<>()
    // is still valid while it is compared.
    EXPECT_EQ(MesaEvent(Mesa::EVENT_STATE_CHANGE, &m).clone()->as<MesaEvent>()->mesa, &m);
    EXPECT_TRUE(CartaEvent("x", Carta("5", "O")).clone()->as<CartaEvent>()->carta.equals(Carta("5", "O")));
    EXPECT_EQ(NumberEvent("OurScrollBar.SCROLL_TO", 0.25).clone()->as<NumberEvent>()->qty, 0.25);
    EXPECT_EQ(AnimationEvent("a", "perro").clone()->as<AnimationEvent>()->animID, "perro");
    const auto dc =
        DataChangeEvent(DataChangeEvent::DATA_CHANGE, DataChangeEvent::CHANGE, DataChangeEvent::Items_t{&j})
            .clone();
    EXPECT_EQ(dc->as<DataChangeEvent>()->CType, DataChangeEvent::CHANGE);
    // value(0) gives null for an empty list, so lost items fail the check instead of causing a
    // read past the end.
    EXPECT_EQ(dc->as<DataChangeEvent>()->Items->value(0), &j);
}

TEST(EventTypes, diagnosticTextNamesClassTypeAndFlagsOnly)
{
    Jugador j("1", "secretnick");
    // The event carries a nickname and a message, and neither may appear in the text, so printing
    // an event does not reveal what a player wrote.
    EXPECT_EQ(JugadorChatEvent("t", &j, "private words").toString(),
              "[JugadorChatEvent type=\"t\" bubbles=false cancelable=false]");
    EXPECT_EQ(Evento("Usuario.EVENT_META_VALUE.mesa").toString(),
              "[Evento type=\"Usuario.EVENT_META_VALUE.mesa\" bubbles=false cancelable=false]");
    EXPECT_EQ(MesaEvent("m", nullptr).toString(), "[MesaEvent type=\"m\" bubbles=false cancelable=false]");
}

TEST(EventTypes, payloadFollowsItsObjectAway)
{
    auto j = std::make_unique<Jugador>("1");
    const JugadorEvent e(Jugador::EVENT_UPDATED, j.get());
    // The event outlives the player, and its pointer then reads as null instead of dangling. Code
    // that keeps an event for later must test the pointer before using it.
    j.reset();
    EXPECT_EQ(e.jugador, nullptr);
}

namespace {
struct Asiento : QObject {
    QList<int> vistos;
    void alSentarse(const JugadorPosEvent& e) { vistos << e.pos; }
};
} // namespace

TEST(EventTypes, memberListenersAddOnceAndOnlySeeTheirClass)
{
    Mesa mesa("t");
    Asiento asiento;
    EXPECT_TRUE(mesa.addEventListener(Mesa::EVENT_JOIN_JUGADOR, &asiento, &Asiento::alSentarse));
    // The same type, object and method count as one listener, so the second add is refused. If it
    // were accepted, the first dispatch would record 2 twice.
    EXPECT_FALSE(mesa.addEventListener(Mesa::EVENT_JOIN_JUGADOR, &asiento, &Asiento::alSentarse));
    mesa.dispatchEvent(JugadorPosEvent(Mesa::EVENT_JOIN_JUGADOR, nullptr, 2));
    // The type text alone does not decide delivery: alSentarse takes a JugadorPosEvent, and an
    // event of another class has no pos to read.
    mesa.dispatchEvent(MesaEvent(Mesa::EVENT_JOIN_JUGADOR, &mesa)); // not a seat event: skipped
    mesa.removeEventListener(Mesa::EVENT_JOIN_JUGADOR, &asiento, &Asiento::alSentarse);
    // Sent after the removal, so 3 must not reach vistos; one removal is enough because the
    // listener was added once.
    mesa.dispatchEvent(JugadorPosEvent(Mesa::EVENT_JOIN_JUGADOR, nullptr, 3));
    EXPECT_EQ(asiento.vistos, QList<int>({2}));
}
