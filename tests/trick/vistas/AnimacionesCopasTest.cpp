/*
 * Plays the three clips of the Hearts family frame by frame and checks that each one ends on its
 * last frame, leaves its parent and deletes itself. A shared template runs that life cycle for any
 * clip class, driven by the fixture's frame clock. A second test checks the fixed positions and
 * that clips playing together keep separate frame counts.
 */
#include "ServicesFixture.h"
#include "trickgame/AnimacionDamaPica.h"
#include "trickgame/AnimacionLuna.h"
#include "trickgame/AnimacionRompeCorazon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <memory>

namespace {

class AnimacionesCopasTest : public testkit::ServicesFixture {};

// The frame step is passed in because a free function cannot reach the fixture's own frames().
template <class Clip> void reproducirUnaVez(int ultimo, const std::function<void(int)>& frames)
{
    platform::View mesa;
    QPointer<Clip> clip = new Clip(&mesa);
    clip->play();
    EXPECT_EQ(clip->cuadroActual(), 1);
    // play() already shows frame 1, so a clip of 65 frames needs 64 steps to reach its last; one
    // more takes it off the parent.
    frames(ultimo - 1);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->cuadroActual(), ultimo);
    EXPECT_EQ(mesa.numChildren(), 1);
    frames(1);
    EXPECT_EQ(mesa.numChildren(), 0);
    // No event loop runs in the test, so the deferred deletion is carried out by hand before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clip);
}

TEST_F(AnimacionesCopasTest, EachClipStopsOnItsLastFrameAndRemovesItself)
{
    auto f = [this](int n) { frames(n); };
    reproducirUnaVez<AnimacionRompeCorazon>(65, f);
    reproducirUnaVez<AnimacionDamaPica>(63, f);
    reproducirUnaVez<AnimacionLuna>(60, f);
}

TEST_F(AnimacionesCopasTest, ClipsStandAtTheirSpotsAndSeveralPlayAtOnce)
{
    platform::View mesa;
    auto* a = new AnimacionRompeCorazon(&mesa);
    auto* b = new AnimacionRompeCorazon(&mesa);
    auto* luna = new AnimacionLuna(&mesa);
    EXPECT_EQ(a->pos(), QPointF(282, 182));
    EXPECT_EQ(luna->pos(), QPointF(142.35, 56.15));
    EXPECT_EQ((new AnimacionDamaPica(&mesa))->pos(), QPointF(282, 320));
    a->play();
    frames(10);
    b->play();
    luna->play();
    // The first clip has had 10 frames and would now reach 66 of its 65, so it is gone. The second
    // and the moon clip stand on 56, and the third child is the clip that was never played.
    frames(55);
    EXPECT_EQ(mesa.numChildren(), 3); // the first is gone, the second on its frame 56
    EXPECT_EQ(b->cuadroActual(), 56);
}

} // namespace
