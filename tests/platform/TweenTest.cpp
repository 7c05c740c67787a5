/*
 * Checks tweens, which move a number or a view's properties over time, on a clock the fixture
 * controls. advance() moves that clock by milliseconds and frames() by whole frames of 33 ms, so
 * intermediate values can be worked out exactly. The tests cover the curves, delays and end
 * values, what happens when two tweens want the same property, and the ways of stopping one: at
 * its end, where it stands, or with its owner.
 */
#include "platform/Tween.h"

#include "ServicesFixture.h"
#include "platform/View.h"

#include <gtest/gtest.h>

using platform::Ease;
using platform::Tween;
using platform::View;

namespace {

class Tweens : public testkit::ServicesFixture {};

// 300 ms is not a multiple of the 33 ms frame (297, then 330), so the end has to arrive at its own
// time and not on the next frame. The comparison has no tolerance: the last update must deliver
// 47.3 itself, also for curves that overshoot on the way.
TEST_F(Tweens, EveryEasingEndsOnItsExactValueAtTheEndTime)
{
    for (Ease e : {Ease::Linear, Ease::QuadOut, Ease::CubicInOut, Ease::QuartIn, Ease::SineOut,
                   Ease::CircInOut, Ease::BackOut, Ease::ElasticOut}) {
        double value = -1;
        bool done = false;
        Tween::Options o;
        o.ease = e;
        o.onComplete = [&] { done = true; };
        Tween::run(
            nullptr, 300, 10, 47.3, [&](double v) { value = v; }, o);
        advance(299);
        EXPECT_FALSE(done) << int(e);
        advance(1);
        EXPECT_TRUE(done) << int(e);
        EXPECT_EQ(value, 47.3) << int(e);
    }
}

TEST_F(Tweens, IntermediateValuesFollowTheCurveOnFrames)
{
    double value = 0;
    Tween::Options o;
    o.ease = Ease::Linear;
    Tween::run(
        nullptr, 330, 0, 100, [&](double v) { value = v; }, o);
    frames(5); // 165 ms
    // Halfway through 330 ms, the linear curve gives 50. The quadratic one below squares the same
    // half: 0.25 of 100 is 25.
    EXPECT_NEAR(value, 50, 1e-9);
    o.ease = Ease::QuadIn;
    double q = 0;
    Tween::run(
        nullptr, 330, 0, 100, [&](double v) { q = v; }, o);
    frames(5);
    EXPECT_NEAR(q, 25, 1e-9);
}

TEST_F(Tweens, ADelayedTweenReadsItsStartValueWhenItStarts)
{
    View v;
    v.setX(0);
    Tween::Options o;
    o.delayMs = 500;
    o.ease = Ease::Linear;
    Tween::to(&v, 100, platform::ViewTween{.x = 100.0}, o);
    advance(400);
    v.setX(50);   // moved by someone else before the tween starts
    advance(161); // the frame at 561 ms
    // By then 61 of the 100 ms have passed, and the start value is the 50 found at 500 ms: 50 +
    // 0.61 * 50 = 80.5. Starting from the original 0 would give 61.
    EXPECT_NEAR(v.x(), 80.5, 1e-9);
    advance(39);
    EXPECT_EQ(v.x(), 100);
}

// Deleting the owner ends its tweens silently: no further updates and no completion. The same goes
// for a view that is itself the target, and neither may leave an entry behind.
TEST_F(Tweens, ATweenOfADestroyedOwnerNeverRuns)
{
    int calls = 0;
    bool completed = false;
    auto* owner = new View;
    Tween::Options o;
    o.delayMs = 100;
    o.onComplete = [&] { completed = true; };
    Tween::run(
        owner, 300, 0, 1, [&](double) { ++calls; }, o);
    auto* target = new View;
    Tween::to(target, 300, platform::ViewTween{.alpha = 0.0});
    // Past the 100 ms delay, so the first tween is already running when its owner goes.
    advance(150);
    const int before = calls;
    delete owner;
    delete target;
    advance(1000);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::count(), 0);
}

// Replacement works by property, not by view: the second tween takes x and leaves y with the
// first, which carries on to its own end.
TEST_F(Tweens, ANewTweenOfAPropertyReplacesTheRunningOne)
{
    View v;
    Tween::to(&v, 500, platform::ViewTween{.x = 100.0, .y = 100.0});
    advance(100);
    Tween::to(&v, 200, platform::ViewTween{.x = -50.0});
    advance(1000);
    EXPECT_EQ(v.x(), -50); // not pulled back to 100
    EXPECT_EQ(v.y(), 100); // y was not replaced
}

TEST_F(Tweens, DelayedTweensOfTheSamePropertyRunInTurn)
{
    // Grow, then shrink later: the later tween does not cancel the earlier one before it starts.
    View v;
    Tween::to(&v, 500, platform::ViewTween{}.scale(1.4));
    Tween::Options later;
    later.delayMs = 1000;
    Tween::to(&v, 500, platform::ViewTween{}.scale(0.5), later);
    // The first tween runs from 0 to 500 ms and the second from 1000 to 1500, so both checks fall
    // exactly on an end.
    advance(500);
    EXPECT_EQ(v.scaleX(), 1.4);
    advance(1000);
    EXPECT_EQ(v.scaleX(), 0.5);
    EXPECT_EQ(v.scaleY(), 0.5);
}

TEST_F(Tweens, KillingJumpsToTheEndOrStopsHereWhenAsked)
{
    View a, b;
    int bDone = 0;
    Tween::Options o;
    o.ease = Ease::Linear;
    Tween::to(&a, 300, platform::ViewTween{.x = 300.0}, o);
    o.onComplete = [&] { ++bDone; };
    Tween::to(&b, 300, platform::ViewTween{.x = 300.0, .rotation = 90.0}, o);
    frames(3);
    EXPECT_TRUE(Tween::isTweening(&a));
    // Here leaves the view where it stands and nothing more moves it. The call below, without that
    // argument, jumps to the end values and runs the completion.
    Tween::killTweensOf(&a, platform::TweenStop::Here);
    Tween::killTweensOf(&b);
    const double stopped = a.x();
    EXPECT_EQ(b.x(), 300);
    EXPECT_EQ(b.rotationDeg(), 90);
    EXPECT_EQ(bDone, 1);
    advance(1000);
    EXPECT_EQ(a.x(), stopped);
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(bDone, 1); // once
    EXPECT_FALSE(Tween::isTweening(&a));
    EXPECT_FALSE(Tween::isTweening(&b));
}

TEST_F(Tweens, StoppingAChainOfMovesEndsItAtItsLastPlace)
{
    // Out and back in two steps, and a delayed fade not yet started: all end where they go.
    View v;
    Tween::Options o;
    // Completing the first move starts a second one on the same view, so a stop that looked at the
    // running tweens just once would miss it.
    o.onComplete = [&] { Tween::to(&v, 300, platform::ViewTween{.x = 10.0, .y = 40.0}); };
    Tween::to(&v, 300, platform::ViewTween{.x = 200.0}, o);
    Tween::Options tarde;
    tarde.delayMs = 1000;
    Tween::to(&v, 300, platform::ViewTween{.alpha = 0.5}, tarde);
    frames(2);
    // Ending the first move at 200 starts the way back, which is ended too, at (10, 40). The fade,
    // still waiting out its delay, also goes to its end value.
    Tween::killTweensOf(&v);
    EXPECT_EQ(v.pos(), QPointF(10, 40));
    EXPECT_EQ(v.alpha(), 0.5);
    EXPECT_FALSE(Tween::isTweening(&v));
}

TEST_F(Tweens, ANewMoveStartsWhereTheViewStandsAndTheOldEndNeverRuns)
{
    View v;
    bool oldEnd = false;
    Tween::Options o;
    o.ease = Ease::Linear;
    o.onComplete = [&] { oldEnd = true; };
    Tween::to(&v, 300, platform::ViewTween{.x = 300.0}, o);
    frames(3); // 100 ms: a third of the way
    const double aMitad = v.x();
    Tween::Options lineal;
    lineal.ease = Ease::Linear;
    Tween::to(&v, 300, platform::ViewTween{.x = -60.0}, lineal);
    EXPECT_EQ(v.x(), aMitad);
    frames(3);
    // Three frames are 99 ms, slightly less than a third of 300. From 99 towards -60 the tween
    // stands near 46.5 against a computed 46, which is why the tolerance is 1.
    EXPECT_NEAR(v.x(), aMitad + (-60 - aMitad) / 3, 1.0); // a third of the way from there
    advance(1000);
    EXPECT_EQ(v.x(), -60);
    // A move that is replaced does not count as finished, so its completion must not run.
    EXPECT_FALSE(oldEnd);
}

// Setting a property directly takes it away from the running tween, which would otherwise write
// over the new value on its next frame. The x of the same tween still reaches 300.
TEST_F(Tweens, SettingAPropertyTakesItOverAndLeavesTheOthersMoving)
{
    View v;
    Tween::to(&v, 300, platform::ViewTween{.x = 300.0, .tintColor = QColor(Qt::white), .tintStrength = 0.0});
    frames(3);
    Tween::set(&v, platform::ViewTween{.tintColor = QColor(Qt::black), .tintStrength = 0.4});
    EXPECT_EQ(v.tintStrength(), 0.4);
    advance(1000);
    EXPECT_EQ(v.x(), 300);
    EXPECT_EQ(v.tintStrength(), 0.4);
    EXPECT_EQ(v.tintColor(), QColor(Qt::black));
}

TEST_F(Tweens, ZeroDurationAppliesAtOnceAndACancelEndsHereOrAtTheEnd)
{
    View v;
    // No time passes here: a zero duration has applied the value by the time the call returns.
    Tween::to(&v, 0, platform::ViewTween{.alpha = 0.25});
    EXPECT_EQ(v.alpha(), 0.25);

    bool done = false;
    Tween::Options o;
    o.onComplete = [&] { done = true; };
    const platform::TweenId id = Tween::run(
        nullptr, 100, 0, 1, [](double) {}, o);
    EXPECT_TRUE(Tween::isRunning(id));
    Tween::cancel(id, platform::TweenStop::Here);
    advance(200);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Tween::isRunning(id));

    // Cancelled at its end, it sets its end value and completes, once.
    double value = 0;
    int ends = 0;
    o.onComplete = [&] { ++ends; };
    const platform::TweenId otro = Tween::run(
        nullptr, 100, 0, 7, [&](double v) { value = v; }, o);
    Tween::cancel(otro);
    // The second cancel finds the tween already gone and must not complete it again.
    Tween::cancel(otro);
    advance(200);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, TintSaturationAndTheFlipAreTweenable)
{
    View v;
    Tween::Options o;
    o.ease = Ease::Linear;
    Tween::to(&v, 300, platform::ViewTween{.tintColor = QColor(0xFFA21A), .tintStrength = 0.5}, o);
    Tween::to(&v, 300, platform::ViewTween{.rotationY = 90.0, .saturation = 0.0}, o);
    advance(165); // five frames
    // Five frames are 165 of 300 ms, a share of 0.55. The tint goes from 0 to 0.55 * 0.5 = 0.275,
    // and the saturation falls from 1 to 0.45.
    EXPECT_NEAR(v.tintStrength(), 0.275, 1e-9);
    EXPECT_NEAR(v.saturation(), 0.45, 1e-9);
    advance(135);
    EXPECT_EQ(v.tintColor(), QColor(0xFFA21A));
    EXPECT_EQ(v.tintStrength(), 0.5);
    EXPECT_EQ(v.saturation(), 0.0);
    EXPECT_EQ(v.rotationY(), 90.0);
}

// The tween is cancelled from inside its own setter, while it is being updated. The id is known
// only once run() has returned, and the test on v keeps an early call with the start value from
// using it too soon.
TEST_F(Tweens, ASetterMayStopItsOwnTween)
{
    int updates = 0;
    platform::TweenId id = 0;
    Tween::Options o;
    o.onUpdate = [&] { ++updates; };
    id = Tween::run(
        nullptr, 300, 0, 1,
        [&](double v) {
            if (v > 0.5)
                Tween::cancel(id);
        },
        o);
    advance(1000);
    EXPECT_FALSE(Tween::isRunning(id));
    EXPECT_GE(updates, 1);
}

// The call is due at 250 ms, between the frames at 231 and 264, and has to run at that very
// moment.
TEST_F(Tweens, DelayedCallsRunOnTheSameClock)
{
    int n = 0;
    Tween::delayedCall(nullptr, 250, [&] { ++n; });
    advance(249);
    EXPECT_EQ(n, 0);
    advance(1);
    EXPECT_EQ(n, 1);
}

} // namespace
