/*
 * Drives ManualScheduler by hand and compares the exact times at which its calls, repeating timers
 * and frame listeners run. Time starts at 0 and moves only through advance() or frames(), while
 * flush() runs what is due without moving it. During an advance the clock stops at each due time,
 * so a callback that reads now() sees its own moment and not the end of the jump.
 */
#include "ManualScheduler.h"

#include <QList>
#include <gtest/gtest.h>

// What only the test scheduler can show: exact times.
namespace {

using testkit::ManualScheduler;

TEST(ManualScheduler, runsCallsAtTheirTimesInTimeOrder)
{
    ManualScheduler s;
    QList<QPair<int, qint64>> calls;
    s.callLater(300, [&] { calls.append({3, s.now()}); });
    s.callLater(100, [&] { calls.append({1, s.now()}); });
    s.callLater(200, [&] { calls.append({2, s.now()}); });
    // The jump to 250 passes 100 and 200 but not 300. The next 50 ms land exactly on 300, and a
    // call due at the very end of an advance still runs.
    s.advance(250);
    EXPECT_EQ(calls, (QList<QPair<int, qint64>>{{1, 100}, {2, 200}}));
    EXPECT_EQ(s.now(), 250);
    s.advance(50);
    EXPECT_EQ(calls.size(), 3);
    EXPECT_EQ(calls.last(), (QPair<int, qint64>{3, 300}));
    EXPECT_EQ(s.pendingCount(), 0);
}

TEST(ManualScheduler, flushRunsZeroDelayCallsWithoutMovingTime)
{
    ManualScheduler s;
    // Starting from 40 and not from 0 lets the last check tell an untouched clock from one that
    // was reset.
    s.advance(40);
    int runs = 0;
    s.callLater(0, [&] { ++runs; });
    s.callLater(-5, [&] { ++runs; }); // a negative delay counts as none
    s.callLater(1, [&] { ++runs; });
    s.flush();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(s.now(), 40);
}

TEST(ManualScheduler, repeatingTimerKeepsItsBeat)
{
    ManualScheduler s;
    QList<qint64> at;
    s.every(100, [&] { at.append(s.now()); });
    // The jumps end at 350 and 410, yet the fourth run comes at 400. Beats are counted from the
    // previous due time; counting from the end of the first jump would give 450.
    s.advance(350);
    s.advance(60);
    EXPECT_EQ(at, (QList<qint64>{100, 200, 300, 400}));
}

TEST(ManualScheduler, thirtyFrameTicksASecondOnAnExactGrid)
{
    ManualScheduler s;
    QList<qint64> at;
    s.onFrame([&] { at.append(s.now()); });
    s.advance(1000);
    // The tick count may be one off 30, but the times may not: each tick falls on a whole multiple
    // of FRAME_MS, so no rounding error builds up.
    EXPECT_NEAR(at.size(), 30, 1);
    for (qsizetype i = 0; i < at.size(); ++i)
        EXPECT_EQ(at[i], (i + 1) * ManualScheduler::FRAME_MS);
    at.clear();
    s.frames(3);
    EXPECT_EQ(at.size(), 3);
}

TEST(ManualScheduler, frameListenerAddedLateStartsAfterNowNotInThePast)
{
    // A listener added by a call at 500 ms must not be handed the ticks between 0 and 500.
    ManualScheduler s;
    QList<qint64> at;
    s.callLater(500, [&] { s.onFrame([&] { at.append(s.now()); }); });
    s.advance(600);
    ASSERT_FALSE(at.isEmpty());
    EXPECT_GT(at.first(), 500);
    // The grid is anchored at time 0 and not at the moment of registration, so a late listener
    // joins the ticks the others already follow.
    EXPECT_EQ(at.first() % ManualScheduler::FRAME_MS, 0);
    for (qsizetype i = 1; i < at.size(); ++i)
        EXPECT_EQ(at[i] - at[i - 1], ManualScheduler::FRAME_MS);
    EXPECT_EQ(s.now(), 600);
}

TEST(ManualScheduler, callDueWithAFrameRunsBeforeTheFrame)
{
    ManualScheduler s;
    QStringList order;
    s.onFrame([&] { order << "frame"; });
    // Registered after the frame listener and due at the same millisecond, so only the rule that
    // calls precede frames can put it first.
    s.callLater(ManualScheduler::FRAME_MS, [&] { order << "call"; });
    s.frames(1);
    EXPECT_EQ(order, QStringList({"call", "frame"}));
}

TEST(ManualScheduler, callsScheduledDuringAdvanceRunWhenTheyFallDue)
{
    ManualScheduler s;
    QList<qint64> at;
    s.callLater(100, [&] {
        at.append(s.now());
        s.callLater(100, [&] { at.append(s.now()); });
        s.callLater(500, [&] { at.append(s.now()); });
    });
    // The outer call runs at 100 and schedules two more, for 200 and 600. The first falls inside
    // the same advance and runs in it; the second stays pending beyond 300.
    s.advance(300);
    EXPECT_EQ(at, (QList<qint64>{100, 200}));
    EXPECT_EQ(s.pendingCount(), 1);
}

} // namespace
