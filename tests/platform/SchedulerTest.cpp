/*
 * Runs one set of typed tests on two schedulers and records what ran, and in which order, in a
 * list of strings. The tests cover ordering, the cancelling of calls by handle, owner or key,
 * repeating timers and frame listeners. Waiting is hidden in runUntil() and drain(), because one
 * scheduler is stepped by hand while the other needs a turning event loop. A test that needs time
 * to pass advances the manual clock first and then waits in the same way for both.
 */
#include "ManualScheduler.h"
#include "SpinUntil.h"
#include "platform/QtScheduler.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The rules every scheduler keeps, run on the test scheduler and on the real one. The real one
// only gets zero-delay calls and the event loop is spun until the expected call has run.
namespace {

using platform::TimerId;

// The scheduler type is the parameter, and each test gets a fresh scheduler and an empty list.
template <class S> class SchedulerRules : public ::testing::Test {
protected:
    // Runs what is due; true once `done` holds.
    bool runUntil(const std::function<bool()>& done)
    {
        // Manual time stands still, so one flush runs all that is due and a single look at the
        // condition is enough. The branch not taken is never instantiated for the other type.
        if constexpr (std::is_same_v<S, testkit::ManualScheduler>) {
            s.flush();
            return done();
        } else {
            return testkit::spinUntil(done);
        }
    }
    // Schedules a last call and runs until it has run: everything scheduled before it for the
    // same time has had its chance.
    bool drain()
    {
        // Relies on the rule that calls due together run in scheduling order. Once this one has
        // run, an earlier zero-delay call that is missing from the list was really cancelled and
        // not just late.
        bool ran = false;
        s.callLater(0, [&] { ran = true; });
        return runUntil([&] { return ran; });
    }
    std::function<void()> note(const QString& what)
    {
        // The text is held by value because the call runs after note() has returned.
        return [this, what] { calls << what; };
    }

    S s;
    QStringList calls;
};

using Schedulers = ::testing::Types<testkit::ManualScheduler, platform::QtScheduler>;
// Each test below is built once per type. The fixture is a dependent base class there, so its
// members must be reached through this->.
TYPED_TEST_SUITE(SchedulerRules, Schedulers);

TYPED_TEST(SchedulerRules, callsDueTogetherRunInSchedulingOrder)
{
    for (int i = 1; i <= 5; ++i)
        this->s.callLater(0, this->note(QString::number(i)));
    ASSERT_TRUE(this->runUntil([&] { return this->calls.size() == 5; }));
    EXPECT_EQ(this->calls, QStringList({"1", "2", "3", "4", "5"}));
}

TYPED_TEST(SchedulerRules, cancelledByHandleNeverRuns)
{
    this->s.callLater(0, this->note("a"));
    const TimerId b = this->s.callLater(0, this->note("b"));
    this->s.callLater(0, this->note("c"));
    EXPECT_TRUE(this->s.isPending(b));
    this->s.cancel(b);
    EXPECT_FALSE(this->s.isPending(b));
    this->s.cancel(b); // twice is harmless
    // Handle 0 stands for no call, so a variable that was never given a handle can be cancelled
    // too.
    this->s.cancel(0);
    ASSERT_TRUE(this->drain());
    EXPECT_EQ(this->calls, QStringList({"a", "c"}));
}

TYPED_TEST(SchedulerRules, cancelByOwnerTakesEveryCallOfThatOwnerOnly)
{
    QObject one, two;
    // The owner is the only link between a single call, a repeating timer and a frame listener,
    // and one cancelOwner() has to find all three kinds.
    this->s.callLater(0, this->note("one-a"), &one);
    this->s.every(1, this->note("one-timer"), &one);
    this->s.onFrame(this->note("one-frame"), &one);
    this->s.callLater(0, this->note("two"), &two);
    this->s.cancelOwner(&one);
    this->s.cancelOwner(nullptr); // cancels nothing, not even the calls without an owner
    ASSERT_TRUE(this->drain());
    EXPECT_EQ(this->calls, QStringList({"two"}));
}

TYPED_TEST(SchedulerRules, cancelByKeyTakesEveryPendingCallOfThatFunction)
{
    // Two calls share the key with others in between. Cancelling must take both, not just the
    // latest, and leave the rest in order.
    this->s.callLater(0, this->note("k1"), nullptr, "mover");
    this->s.callLater(0, this->note("plain"));
    this->s.callLater(0, this->note("k2"), nullptr, "mover");
    this->s.callLater(0, this->note("other"), nullptr, "other");
    this->s.cancelKey("mover");
    this->s.cancelKey(""); // the empty key groups nothing
    ASSERT_TRUE(this->drain());
    EXPECT_EQ(this->calls, QStringList({"plain", "other"}));
}

TYPED_TEST(SchedulerRules, callOfADestroyedOwnerNeverRuns)
{
    auto owner = std::make_unique<QObject>();
    const TimerId call = this->s.callLater(0, this->note("call"), owner.get());
    const TimerId timer = this->s.every(1, this->note("timer"), owner.get());
    const TimerId frame = this->s.onFrame(this->note("frame"), owner.get());
    owner.reset();
    // The handles are dead as soon as the owner is, before the scheduler has had another turn.
    EXPECT_FALSE(this->s.isPending(call));
    EXPECT_FALSE(this->s.isPending(timer));
    EXPECT_FALSE(this->s.isPending(frame));
    ASSERT_TRUE(this->drain());
    EXPECT_TRUE(this->calls.isEmpty());
}

TYPED_TEST(SchedulerRules, aCallMayScheduleAnotherThatRunsLater)
{
    this->s.callLater(0, [this] {
        this->calls << "first";
        // A zero delay does not mean at once: the new call waits until the running one has
        // returned, so "first-end" comes before "second".
        this->s.callLater(0, this->note("second"));
        this->calls << "first-end";
    });
    ASSERT_TRUE(this->runUntil([&] { return this->calls.size() == 3; }));
    EXPECT_EQ(this->calls, QStringList({"first", "first-end", "second"}));
}

TYPED_TEST(SchedulerRules, aCallMayCancelALaterOneAndItself)
{
    // Both handles are captured by reference because they are assigned after the callback is
    // created. By the time it runs they hold their final values.
    TimerId later = 0;
    TimerId self = 0;
    self = this->s.callLater(0, [&] {
        this->calls << "canceller";
        this->s.cancel(later);
        this->s.cancel(self); // already running: harmless
    });
    later = this->s.callLater(0, this->note("later"));
    ASSERT_TRUE(this->drain());
    EXPECT_EQ(this->calls, QStringList({"canceller"}));
}

TYPED_TEST(SchedulerRules, repeatingTimerRunsUntilItCancelsItself)
{
    int runs = 0;
    TimerId id = 0;
    id = this->s.every(1, [&] {
        if (++runs == 3)
            this->s.cancel(id);
    });
    // With a 1 ms interval the runs come at 1, 2 and 3, where the timer cancels itself. The rest
    // of the 10 ms would show a fourth run.
    if constexpr (std::is_same_v<TypeParam, testkit::ManualScheduler>)
        this->s.advance(10);
    ASSERT_TRUE(this->runUntil([&] { return runs >= 3; }));
    EXPECT_FALSE(this->s.isPending(id));
    bool after = false;
    // Leaves a timer that was not really stopped several more intervals to run in before the count
    // is checked again.
    this->s.callLater(5, [&] { after = true; });
    if constexpr (std::is_same_v<TypeParam, testkit::ManualScheduler>)
        this->s.advance(10);
    ASSERT_TRUE(this->runUntil([&] { return after; }));
    EXPECT_EQ(runs, 3);
}

TYPED_TEST(SchedulerRules, frameListenersTickInOrderAndStopWhenCancelled)
{
    TimerId b = 0;
    this->s.onFrame(this->note("a"));
    // Cancels itself in its first tick, while the listeners are being called. The first frame
    // gives a and b, the second only a.
    b = this->s.onFrame([&] {
        this->calls << "b";
        this->s.cancel(b);
    });
    if constexpr (std::is_same_v<TypeParam, testkit::ManualScheduler>)
        this->s.frames(2);
    ASSERT_TRUE(this->runUntil([&] { return this->calls.count("a") >= 2; }));
    // Only the first three entries are compared, since a real scheduler may have ticked more often
    // before the wait ended.
    EXPECT_EQ(this->calls.mid(0, 3), QStringList({"a", "b", "a"}));
    EXPECT_EQ(this->calls.count("b"), 1);
}

TYPED_TEST(SchedulerRules, nowNeverGoesBack)
{
    const qint64 t0 = this->s.now();
    // Below any real reading, so the wait ends only when the call has stored a time.
    qint64 t1 = -1;
    this->s.callLater(0, [&] { t1 = this->s.now(); });
    ASSERT_TRUE(this->runUntil([&] { return t1 >= 0; }));
    EXPECT_GE(t1, t0);
}

} // namespace
