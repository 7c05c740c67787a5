/*
 * Checks the static ranking store and the item type it holds: the current and previous lists, the
 * scalar figures, the two optional mobile lists, the event channel and the photo address. The
 * store is shared by the whole process, so the store tests run on the fixture that resets it
 * around each of them, and they rely on starting from nothing. The item test touches no shared
 * state and needs no fixture.
 */
#include "ModelFixture.h"

#include <QJsonObject>

using RankingStore = ModelFixture;

namespace {
RankingItem item(const QString& nick, int puntos)
{
    RankingItem r(nick);
    r.nickname = nick;
    r.points = puntos;
    return r;
}
} // namespace

// Both bounds are probed: with two items, index 1 is the last valid one, while 2 and -1 give an
// empty result. Resetting either list leaves the other as it was.
TEST_F(RankingStore, listsAreReplacedWholesaleAndIndexedSafely)
{
    Ranking::addItem(item("a", 10));
    Ranking::addItem(item("b", 5));
    Ranking::addItemAnterior(item("z", 99));
    EXPECT_EQ(Ranking::actual().size(), 2);
    EXPECT_EQ(Ranking::getItem(1)->nickname, "b");
    EXPECT_FALSE(Ranking::getItem(2));
    EXPECT_FALSE(Ranking::getItem(-1));
    EXPECT_EQ(Ranking::getItemAnterior(0)->points, 99);
    Ranking::resetActual();
    EXPECT_TRUE(Ranking::actual().isEmpty());
    EXPECT_EQ(Ranking::anterior().size(), 1);
    Ranking::resetAnterior();
    EXPECT_FALSE(Ranking::getItemAnterior(0));
}

// A mobile list that was never set tests false, which keeps it distinct from one that arrived
// empty. Setting the friends' list must not make the global one look loaded.
TEST_F(RankingStore, figuresAndMobileListsStartUnset)
{
    EXPECT_EQ(Ranking::countdown(), 0);
    EXPECT_EQ(Ranking::puntaje(), 0);
    EXPECT_FALSE(Ranking::getRankingAmigos());
    EXPECT_FALSE(Ranking::getRankingGlobal());
    Ranking::setCountdown(3600);
    Ranking::setPuntaje(42);
    Ranking::setRankingAmigos(QJsonArray{QJsonObject{{"nick", "x"}}});
    EXPECT_EQ(Ranking::countdown(), 3600);
    EXPECT_EQ(Ranking::puntaje(), 42);
    EXPECT_EQ(Ranking::getRankingAmigos()->size(), 1);
    EXPECT_FALSE(Ranking::getRankingGlobal());
}

// Removal goes by event type and receiver, so the lambda itself need not be kept.
TEST_F(RankingStore, removedListenerHearsNothingMore)
{
    QObject oyente;
    int llamadas = 0;
    Ranking::addEventListener(Ranking::EVENT_UPDATED, &oyente, [&](const platform::Event&) { ++llamadas; });
    Ranking::dispatchEvent(platform::Event(Ranking::EVENT_UPDATED));
    Ranking::removeEventListener(Ranking::EVENT_UPDATED, &oyente);
    Ranking::dispatchEvent(platform::Event(Ranking::EVENT_UPDATED));
    EXPECT_EQ(llamadas, 1);
}

TEST(RankingItem, photoIsSecureAndSized)
{
    RankingItem r;
    EXPECT_EQ(r.ID, "");
    EXPECT_EQ(r.foto(), "?type=square&redirect=true&height=50&width=50");
    r.setFoto("http://img.example/p/1");
    // The scheme is raised from http to https and the size query is appended on reading.
    EXPECT_EQ(r.foto(), "https://img.example/p/1?type=square&redirect=true&height=50&width=50");
    r.setFoto("javascript:alert(1)"); // not stored: only the bare query remains
    EXPECT_EQ(r.foto(), "?type=square&redirect=true&height=50&width=50");
}
