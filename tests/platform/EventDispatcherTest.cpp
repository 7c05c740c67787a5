/*
 * Checks the event dispatcher: who is called, in what order, and what happens when listeners
 * change the registrations or lifetimes while a dispatch is running. Registrations are told apart
 * by event type and owner, and for member functions by the function too. Most tests log calls into
 * a list or counter and compare it after one or more dispatches. The later ones destroy owners or
 * the dispatcher itself, or throw, to pin down that a running dispatch copes with each.
 */
#include "platform/EventDispatcher.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using platform::Event;
using platform::EventDispatcher;
using platform::Hold;

namespace {

class NumberEvent : public Event {
public:
    NumberEvent(QString type, int n) : Event(std::move(type)), n(n) {}
    int n;
};

// The two handlers share a signature, and the sign of the logged number tells which of them ran.
class Listener : public QObject {
public:
    void onNumber(const NumberEvent& e) { got << e.n; }
    void onOther(const NumberEvent& e) { got << -e.n; }
    QList<int> got;
};

} // namespace

TEST(EventDispatcher, callsListenersInRegistrationOrderOnce)
{
    EventDispatcher d;
    QObject a, b;
    QStringList calls;
    EXPECT_TRUE(d.addEventListener("x", &a, [&](const Event&) { calls << "a"; }));
    EXPECT_TRUE(d.addEventListener("x", &b, [&](const Event&) { calls << "b"; }));
    // For a lambda the key is type and owner, so this second one is refused and the first stays:
    // "a2" is never logged. The same owner under "y" is a new key.
    EXPECT_FALSE(d.addEventListener("x", &a, [&](const Event&) { calls << "a2"; }));
    EXPECT_TRUE(d.addEventListener("y", &a, [&](const Event&) { calls << "y"; }));
    EXPECT_TRUE(d.dispatchEvent(Event("x")));
    EXPECT_EQ(calls, QStringList({"a", "b"}));
    // The result tells whether there was a listener to call, so a type nobody registered gives
    // false.
    EXPECT_FALSE(d.dispatchEvent(Event("none")));
}

// One owner may register several member functions for one type, and each can be removed alone.
// With onNumber gone, sending 2 logs only -2.
TEST(EventDispatcher, memberFunctionsAreTheirOwnKeys)
{
    EventDispatcher d;
    Listener l;
    EXPECT_TRUE(d.addEventListener("n", &l, &Listener::onNumber));
    EXPECT_FALSE(d.addEventListener("n", &l, &Listener::onNumber));
    EXPECT_TRUE(d.addEventListener("n", &l, &Listener::onOther));
    d.dispatchEvent(NumberEvent("n", 7));
    d.dispatchEvent(Event("n")); // not a NumberEvent: the typed handlers skip it
    EXPECT_EQ(l.got, QList<int>({7, -7}));
    d.removeEventListener("n", &l, &Listener::onNumber);
    d.dispatchEvent(NumberEvent("n", 2));
    EXPECT_EQ(l.got, QList<int>({7, -7, -2}));
    EXPECT_EQ(d.listenerCount("n"), 1);
}

// The first dispatch logs "a" and "b": the listener "c" was removed before its turn and must be
// skipped although the round had already begun. The second logs only "b".
TEST(EventDispatcher, aListenerRemovedDuringDispatchIsNotCalledAgain)
{
    EventDispatcher d;
    QObject a, b, c;
    QStringList calls;
    d.addEventListener("x", &a, [&](const Event&) {
        calls << "a";
        d.removeEventListener("x", &a); // itself
        d.removeEventListener("x", &c); // a later one
    });
    d.addEventListener("x", &b, [&](const Event&) { calls << "b"; });
    d.addEventListener("x", &c, [&](const Event&) { calls << "c"; });
    d.dispatchEvent(Event("x"));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, QStringList({"a", "b", "b"}));
    EXPECT_EQ(d.listenerCount("x"), 1);
}

// The first listener tries to add "b" on each run. The second attempt meets the existing key and
// is refused, so "b" is logged once in the second round.
TEST(EventDispatcher, aListenerAddedDuringDispatchWaitsForTheNextOne)
{
    EventDispatcher d;
    QObject a, b;
    QStringList calls;
    d.addEventListener("x", &a, [&](const Event&) {
        calls << "a";
        d.addEventListener("x", &b, [&](const Event&) { calls << "b"; });
    });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, QStringList({"a"}));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, QStringList({"a", "a", "b"}));
}

// The one-shot listener has to be taken out before its call, not after it; otherwise the nested
// dispatch would call it again without end.
TEST(EventDispatcher, oneShotListenersRunOnceEvenWhenTheEventComesBackInside)
{
    EventDispatcher d;
    QObject a;
    int runs = 0;
    d.addOnceListener("x", &a, [&](const Event&) {
        ++runs;
        d.dispatchEvent(Event("x")); // nested: the one-shot listener is already gone
    });
    EXPECT_FALSE(d.hasEventListener("y"));
    d.dispatchEvent(Event("x"));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(d.hasEventListener("x"));
    // Gone, so it may be added again.
    EXPECT_TRUE(d.addOnceListener("x", &a, [&](const Event&) { ++runs; }));
}

// A strong hold does not let a listener outlive its owner: both owned ones go when their objects
// do. Only the listener registered without an owner is left to be counted and called.
TEST(EventDispatcher, listenersOfADestroyedOwnerAreDropped)
{
    EventDispatcher d;
    auto weak = std::make_unique<QObject>();
    auto strong = std::make_unique<QObject>();
    QStringList calls;
    d.addEventListener("x", weak.get(), [&](const Event&) { calls << "weak"; });
    d.addEventListener(
        "x", strong.get(), [&](const Event&) { calls << "strong"; }, Hold::Strong);
    d.addEventListener(
        "x", nullptr, [&](const Event&) { calls << "ownerless"; }, Hold::Strong);
    weak.reset();
    strong.reset();
    EXPECT_EQ(d.listenerCount("x"), 1);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, QStringList({"ownerless"}));
}

// The two references are the local pointer and the copy captured in the lambda. The owner's death
// alone does not free the capture; the next registration does, even for another type. Until then,
// whatever a dead listener captured stays alive.
TEST(EventDispatcher, aDestroyedOwnersListenerLetsGoOfWhatItHoldsWhenTheNextIsAdded)
{
    EventDispatcher d;
    auto held = std::make_shared<int>(0);
    auto owner = std::make_unique<QObject>();
    d.addEventListener("x", owner.get(), [held](const Event&) {});
    owner.reset();
    EXPECT_EQ(held.use_count(), 2);
    QObject next;
    d.addEventListener("y", &next, [](const Event&) {});
    EXPECT_EQ(held.use_count(), 1);
}

// The second owner dies while its entry is still ahead in the same round, so the dispatcher has to
// check the owner just before each call. The result is still true because the first listener ran.
TEST(EventDispatcher, anOwnerDestroyedByAnEarlierListenerIsNotCalled)
{
    EventDispatcher d;
    QObject a;
    auto b = std::make_unique<Listener>();
    d.addEventListener("n", &a, [&](const Event&) { b.reset(); });
    d.addEventListener("n", b.get(), &Listener::onNumber);
    EXPECT_TRUE(d.dispatchEvent(NumberEvent("n", 1))); // would touch freed memory otherwise
    EXPECT_EQ(d.listenerCount("n"), 1);
}

TEST(EventDispatcher, aListenerMayDestroyTheDispatcher)
{
    auto d = std::make_unique<EventDispatcher>();
    QObject a, b;
    QStringList calls;
    d->addEventListener("x", &a, [&](const Event&) {
        calls << "a";
        // Control returns from here into a dispatch whose object no longer exists. It must notice
        // this without reading its own members and stop, which is why "b" is not logged.
        d.reset();
    });
    d->addEventListener("x", &b, [&](const Event&) { calls << "b"; });
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(calls, QStringList({"a"}));
}

// Only entries of the given owner go: "x" keeps the one of b, while "y" had no other and ends up
// empty. Asking with an owner checks for that owner's entry, not just for the type.
TEST(EventDispatcher, removeListenersOfTakesEveryTypeOfThatOwner)
{
    EventDispatcher d;
    QObject a, b;
    d.addEventListener("x", &a, [](const Event&) {});
    d.addEventListener("y", &a, [](const Event&) {});
    d.addEventListener("x", &b, [](const Event&) {});
    d.removeListenersOf(&a);
    EXPECT_EQ(d.listenerCount("x"), 1);
    EXPECT_FALSE(d.hasEventListener("y"));
    EXPECT_TRUE(d.hasEventListener("x", &b));
    d.removeAllListeners();
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(EventDispatcher, aThrowingListenerLeavesTheDispatcherWorking)
{
    // An accessor used too early throws through the dispatch; afterwards removal and re-adding
    // must still work as outside a dispatch.
    EventDispatcher d;
    QObject a, b;
    d.addEventListener("x", &a, [](const Event&) { throw std::logic_error("No NetDealer Registered"); });
    // The exception reaches the caller, so whatever the dispatcher notes for a running round has
    // to be undone while the stack unwinds.
    EXPECT_THROW(d.dispatchEvent(Event("x")), std::logic_error);
    // Removed before the next dispatch, or this listener would throw again ahead of the new one.
    d.removeEventListener("x", &a);
    EXPECT_FALSE(d.hasEventListener("x"));
    int runs = 0;
    d.addEventListener("x", &b, [&](const Event&) { ++runs; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(runs, 1);
}
