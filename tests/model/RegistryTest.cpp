/*
 * Checks the static registries of online players and tables, which create an object on the first
 * lookup of an id and hand the same one back afterwards. Removal takes the entry out at once but
 * leaves the object alive until deferred deletions run, so the tests watch objects through
 * QPointer and call borrarPendientes() to make that moment happen. Clearing goes through the same
 * removals and announces them, with special treatment for the user's own player and table. The
 * fixture resets both registries around each test because they are process-wide.
 */
#include "ModelFixture.h"
#include "event/JugadorEvent.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"

#include <QPointer>

using Registries = ModelFixture;

TEST_F(Registries, playerLookupCreatesOnceAndOnlyWhenAsked)
{
    // With false the lookup is a pure query: it neither creates the player nor changes the count.
    // Later lookups, with or without the flag, must return the very same pointer.
    EXPECT_EQ(JugadoresOnline::getById("5", false), nullptr);
    EXPECT_EQ(JugadoresOnline::count(), 0);
    Jugador* j = JugadoresOnline::getById("5");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->ID(), "5");
    EXPECT_EQ(JugadoresOnline::count(), 1);
    EXPECT_EQ(JugadoresOnline::getById("5"), j);
    EXPECT_EQ(JugadoresOnline::getById("5", false), j);
    EXPECT_TRUE(JugadoresOnline::contains("5"));
    EXPECT_EQ(JugadoresOnline::count(), 1);
}

// A null QString and an empty one count as the same missing id. Lookup and removal both answer
// null, so callers have to check the result even though lookup normally creates.
TEST_F(Registries, emptyIdOrNameCreatesNothing)
{
    EXPECT_EQ(JugadoresOnline::getById(""), nullptr);
    EXPECT_EQ(JugadoresOnline::getById(QString()), nullptr);
    EXPECT_EQ(MesasOnline::getById(""), nullptr);
    EXPECT_EQ(JugadoresOnline::count(), 0);
    EXPECT_EQ(MesasOnline::count(), 0);
    EXPECT_EQ(JugadoresOnline::removeJugador(""), nullptr);
    EXPECT_EQ(MesasOnline::removeMesa(""), nullptr);
}

// The id is free as soon as removal returns, so a second removal finds nothing. The object
// outlives its entry so that code further up the stack can still use the pointer it was given.
TEST_F(Registries, removalGivesTheObjectUntilTheEventLoopRuns)
{
    QPointer<Jugador> j = JugadoresOnline::getById("5");
    EXPECT_EQ(JugadoresOnline::removeJugador("5"), j);
    EXPECT_EQ(JugadoresOnline::count(), 0);
    EXPECT_EQ(JugadoresOnline::removeJugador("5"), nullptr);
    ASSERT_FALSE(j.isNull());
    borrarPendientes();
    EXPECT_TRUE(j.isNull());
    EXPECT_NE(JugadoresOnline::getById("5"), nullptr); // a new object for the same id

    QPointer<Mesa> m = MesasOnline::getById("t");
    EXPECT_EQ(MesasOnline::getById("t"), m);
    EXPECT_EQ(MesasOnline::removeMesa("t"), m);
    EXPECT_EQ(MesasOnline::removeMesa("t"), nullptr);
    borrarPendientes();
    EXPECT_TRUE(m.isNull());
}

TEST_F(Registries, clearKeepsOnlyTheUserAndAnnouncesEachRemoval)
{
    QObject oyente;
    QStringList offline;
    JugadoresOnline::addEventListener(JugadoresOnline::EVENT_PLAYER_OFFLINE, &oyente,
                                      [&](const platform::Event& e) {
                                          const auto* je = e.as<JugadorEvent>();
                                          // A failed ASSERT returns from this lambda only, not
                                          // from the test; it keeps the next lines from using a
                                          // null player.
                                          ASSERT_TRUE(je && je->jugador);
                                          offline << je->jugador->ID();
                                          // Listeners hear of a removal after the entry is gone,
                                          // yet the player is still readable. Looking him up here
                                          // with the creating form would put a new entry back.
                                          EXPECT_FALSE(JugadoresOnline::contains(je->jugador->ID()));
                                      });
    JugadoresOnline::setIdUsuario("me");
    Jugador* yo = JugadoresOnline::getById("me");
    yo->setNickname("Yo");
    JugadoresOnline::getById("a");
    JugadoresOnline::getById("b");
    JugadoresOnline::clear();
    // Sorted because the order in which players are removed is not part of what this test demands.
    offline.sort();
    EXPECT_EQ(offline, QStringList({"a", "b"}));
    EXPECT_EQ(JugadoresOnline::count(), 1);
    EXPECT_EQ(JugadoresOnline::getById("me"), yo);
    EXPECT_EQ(yo->nickname(), "Yo");

    offline.clear();
    JugadoresOnline::clear(); // only the user left: no event
    EXPECT_TRUE(offline.isEmpty());
    EXPECT_EQ(JugadoresOnline::count(), 1);
}

// The order matters: every table is announced as removed first, and only then does the hook run.
// No table is kept, unlike the user's player in the other registry, but the deletions are still
// pending when the hook reads the name.
TEST_F(Registries, tableClearAnnouncesRemovalsThenRunsTheUserHook)
{
    QObject oyente;
    QStringList orden;
    MesasOnline::addEventListener(MesasOnline::EVENT_MESA_REMOVED, &oyente, [&](const platform::Event& e) {
        orden << "removed " + e.as<MesaEvent>()->mesa->nombre();
    });
    QPointer<Mesa> actual = MesasOnline::getById("mia");
    MesasOnline::getById("otra");
    MesasOnline::setAlLimpiar([&] {
        ASSERT_FALSE(actual.isNull()); // still valid while the user's leave is announced
        orden << "left " + actual->nombre();
    });
    MesasOnline::clear();
    EXPECT_EQ(orden, QStringList({"removed mia", "removed otra", "left mia"}));
    EXPECT_EQ(MesasOnline::count(), 0);
    borrarPendientes();
    EXPECT_TRUE(actual.isNull());
}

// The callback removes the very entry it is visiting. All three must still be seen, so a removal
// may neither end the walk early nor make it skip a neighbour.
TEST_F(Registries, forEachVisitsEveryEntryAndToleratesRemoval)
{
    for (const char* id : {"1", "2", "3"})
        JugadoresOnline::getById(id);
    int vistos = 0;
    JugadoresOnline::forEach([&](Jugador* j) {
        ++vistos;
        JugadoresOnline::removeJugador(j->ID());
    });
    EXPECT_EQ(vistos, 3);
    EXPECT_EQ(JugadoresOnline::count(), 0);

    MesasOnline::getById("x");
    QStringList mesas;
    MesasOnline::forEach([&](Mesa* m) { mesas << m->nombre(); });
    EXPECT_EQ(mesas, QStringList({"x"}));
}

// Unlike clear(), a restart spares nobody, forgets the user's id and announces nothing.
TEST_F(Registries, restartForTestsDropsEverything)
{
    QObject oyente;
    int eventos = 0;
    JugadoresOnline::addEventListener(JugadoresOnline::EVENT_PLAYER_OFFLINE, &oyente,
                                      [&](const platform::Event&) { ++eventos; });
    JugadoresOnline::setIdUsuario("me");
    QPointer<Jugador> yo = JugadoresOnline::getById("me");
    JugadoresOnline::getById("a");
    JugadoresOnline::reiniciar();
    EXPECT_EQ(JugadoresOnline::count(), 0);
    // No borrarPendientes() comes before this check, so the restart has to delete the players
    // immediately.
    EXPECT_TRUE(yo.isNull());
    EXPECT_EQ(JugadoresOnline::idUsuario(), "");
    EXPECT_EQ(eventos, 0);
    // The listener's owner is still alive here, so a count of 0 shows that the restart dropped the
    // registration itself.
    JugadoresOnline::dispatchEvent(JugadorEvent(JugadoresOnline::EVENT_PLAYER_OFFLINE, nullptr));
    EXPECT_EQ(eventos, 0);
}

// Removing an unknown id gives null, and that result is passed straight into the event. Listeners
// therefore have to test the player before using it.
TEST_F(Registries, removalEventsMayCarryNone)
{
    QObject oyente;
    bool recibido = false;
    JugadoresOnline::addEventListener(JugadoresOnline::EVENT_PLAYER_OFFLINE, &oyente,
                                      [&](const platform::Event& e) {
                                          recibido = true;
                                          EXPECT_EQ(e.as<JugadorEvent>()->jugador, nullptr);
                                      });
    JugadoresOnline::dispatchEvent(
        JugadorEvent(JugadoresOnline::EVENT_PLAYER_OFFLINE, JugadoresOnline::removeJugador("nadie")));
    EXPECT_TRUE(recibido);
}

// Removing the user's id only unlists his player: no deletion is scheduled, and the next lookup
// lists the same object again with its nickname intact. Code that holds the user's player can keep
// its pointer across the removal.
TEST_F(Registries, userPlayerOutlivesARemovalOfHisId)
{
    JugadoresOnline::setIdUsuario("me");
    QPointer<Jugador> yo = JugadoresOnline::getById("me");
    yo->setNickname("Yo");
    EXPECT_EQ(JugadoresOnline::removeJugador("me"), yo);
    EXPECT_FALSE(JugadoresOnline::contains("me"));
    borrarPendientes();
    ASSERT_FALSE(yo.isNull());
    EXPECT_EQ(JugadoresOnline::getById("me"), yo);
    EXPECT_EQ(yo->nickname(), "Yo");
}
