/*
 * Sends presses, moves and releases to views and checks which listeners hear which events, and in
 * what order. The topmost view that accepts the pointer becomes the target, and a click then
 * climbs through its ancestors to the stage. Most tests share one small window and write what is
 * heard into a Recorder, whose log lines can be compared as text. Dragging, the hand cursor and
 * views deleted in the middle of an event use the same pointer path.
 */
#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/Stage.h"
#include "platform/View.h"

#include <gtest/gtest.h>

using platform::PointerEvent;
using platform::View;
namespace E = platform::ViewEvents;

namespace {

// The painter draws nothing, yet the view takes the pointer: the content rectangle decides what is
// hit, not the pixels drawn in it.
View* box(const QString& name, View* parent, double w = 10, double h = 10)
{
    auto* v = new View(name, parent);
    v->setPainter(QRectF(0, 0, w, h), [](QPainter&) {});
    return v;
}

// Records "type@currentTarget>target" for the events it hears.
struct Recorder : QObject {
    // One log for all the views and types a test listens to, so the entries also show the order
    // between them.
    QStringList log;
    void listen(platform::EventDispatcher& d, const QString& type)
    {
        d.addEventListener(type, this, [this](const platform::Event& e) {
            const auto* p = e.as<platform::ViewEvent>();
            // Either view can be null. Without a current target the stage itself is listening, and
            // without a target no view was under the pointer, so a click on empty space reads
            // "click@stage>-".
            log << QStringLiteral("%1@%2>%3")
                       .arg(e.type, p->currentTarget ? p->currentTarget->name() : QStringLiteral("stage"),
                            p->target ? p->target->name() : QStringLiteral("-"));
        });
    }
};

// The window is a bare container at (100, 100). Inside it a 200 by 100 background lies below a
// button at (10, 10), and the button carries a label of 30 by 8 in its top left corner. The tests
// depend on this stacking and on these sizes.
class Pointer : public testkit::ServicesFixture {
protected:
    View* window = nullptr;
    View* button = nullptr;
    View* label = nullptr;
    void SetUp() override
    {
        window = stage().add(new View("window"), platform::Layer::Windows);
        window->setPos(100, 100);
        box("fondo", window, 200, 100);
        button = box("boton", window, 50, 20);
        button->setPos(10, 10);
        label = box("etiqueta", button, 30, 8);
    }
};

TEST_F(Pointer, ClicksBubbleFromTheTargetThroughItsAncestorsToTheStage)
{
    Recorder r;
    r.listen(*label, E::CLICK);
    r.listen(*button, E::CLICK);
    r.listen(*window, E::CLICK);
    r.listen(stage(), E::CLICK);
    EXPECT_TRUE(testkit::click(label));
}

TEST_F(Pointer, PressAndReleaseComeBeforeTheClick)
{
    Recorder r;
    for (const QString& t : {E::MOUSE_DOWN, E::MOUSE_UP, E::CLICK})
        r.listen(*button, t);
    testkit::click(button);
    EXPECT_EQ(r.log, (QStringList{"mouseDown@boton>boton", "mouseUp@boton>boton", "click@boton>boton"}));
}

TEST_F(Pointer, AStoppedEventGoesNoFurther)
{
    Recorder r;
    // The stopping listener sits on the button, halfway between the label that is clicked and the
    // window. This shows that an ancestor can end the climb, not only the target.
    button->addEventListener(
        E::CLICK, nullptr, [](const platform::Event& e) { e.as<platform::ViewEvent>()->stopPropagation(); });
    r.listen(*window, E::CLICK);
    testkit::click(label);
    EXPECT_TRUE(r.log.isEmpty());
}

TEST_F(Pointer, AMouseDisabledViewAndItsChildrenGetNothingAndThePointerPassesBelow)
{
    Recorder r;
    r.listen(*button, E::CLICK);
    r.listen(*label, E::CLICK);
    r.listen(*window->child("fondo"), E::CLICK);
    // The label's centre is (25, 14) in window coordinates, which is also inside the background.
    // With the button and its label out of play, the same point falls through to that sibling, and
    // click() returns false because the label did not take it.
    button->setMouseEnabled(false);
    EXPECT_FALSE(testkit::click(label));
    EXPECT_EQ(r.log, (QStringList{"click@fondo>fondo"}));
}

TEST_F(Pointer, WithoutMouseChildrenTheParentIsTheTarget)
{
    Recorder r;
    r.listen(*button, E::CLICK);
    // Unlike disabling the button, this only removes its children as targets: a click on the label
    // is not lost to the background but belongs to the button.
    button->setMouseChildren(false);
    testkit::click(label);
    EXPECT_EQ(r.log, (QStringList{"click@boton>boton"}));
}

TEST_F(Pointer, HiddenViewsAndEmptyContainersDoNotTakeThePointer)
{
    Recorder r;
    r.listen(stage(), E::CLICK);
    window->child("fondo")->setVisible(false);
    // The point is in stage coordinates, which is (190, 90) inside the window. The window has no
    // content of its own, so with the background hidden nothing there takes the click and the
    // stage hears it without a target.
    testkit::clickAt(window, QPointF(290, 190)); // over the hidden background only
    EXPECT_EQ(r.log, (QStringList{"click@stage>-"}));
}

TEST_F(Pointer, TheViewOnTopTakesThePointer)
{
    // Layers decide before tree order does: the cover is in Notices, above the Windows layer that
    // holds the button, and is large enough to lie over it.
    View* cover = box("cover", stage().layer(platform::Layer::Notices), 750, 610);
    Recorder r;
    r.listen(*cover, E::CLICK);
    r.listen(*button, E::CLICK);
    EXPECT_FALSE(testkit::click(button));
    EXPECT_EQ(r.log, (QStringList{"click@cover>cover"}));
    cover->setAlpha(0); // transparent still takes it
    testkit::click(button);
    EXPECT_EQ(r.log.size(), 2);
}

TEST_F(Pointer, DoubleClicksOnlyWhereEnabled)
{
    Recorder r;
    r.listen(*button, E::CLICK);
    r.listen(*button, E::DOUBLE_CLICK);
    button->setMouseChildren(false);
    // Without the setting, the second press and release count as another click. With it, the
    // second click is replaced by a doubleClick, so the log has two entries either way.
    testkit::doubleClick(button);
    EXPECT_EQ(r.log, (QStringList{"click@boton>boton", "click@boton>boton"}));
    r.log.clear();
    button->setDoubleClickEnabled(true);
    testkit::doubleClick(button);
    EXPECT_EQ(r.log, (QStringList{"click@boton>boton", "doubleClick@boton>boton"}));
}

TEST_F(Pointer, RollOverAndOutFollowEachViewEnteredOrLeft)
{
    Recorder r;
    for (View* v : {window, button, label})
        for (const QString& t : {E::ROLL_OVER, E::ROLL_OUT})
            r.listen(*v, t);
    // Roll events do not climb. Each view that is entered gets its own event with itself as
    // target, so moving on to the label tells the button and the label but not the window, which
    // the pointer never left. Entering runs from the outside in, leaving from the inside out.
    testkit::hover(window->child("fondo"));
    EXPECT_EQ(r.log, (QStringList{"rollOver@window>window"}));
    r.log.clear();
    testkit::hover(label);
    EXPECT_EQ(r.log, (QStringList{"rollOver@boton>boton", "rollOver@etiqueta>etiqueta"}));
    r.log.clear();
    testkit::unhover(label);
    EXPECT_EQ(r.log,
              (QStringList{"rollOut@etiqueta>etiqueta", "rollOut@boton>boton", "rollOut@window>window"}));
}

TEST_F(Pointer, HandCursorFollowsTheHoveredView)
{
    // Set on the button but asked for while the label is hovered: a child without its own setting
    // still shows the hand of its ancestor.
    button->setHandCursor(true);
    testkit::hover(label);
    EXPECT_TRUE(stage().pointer().wantsHandCursor());
    testkit::hover(window->child("fondo"));
    EXPECT_FALSE(stage().pointer().wantsHandCursor());
}

TEST_F(Pointer, TheStageHearsReleasesAnywhere)
{
    Recorder r;
    r.listen(stage(), E::MOUSE_UP);
    testkit::press(button);
    // Released far from the button, where there is no view. The stage still hears it, and code
    // that must notice the end of a press can rely on that.
    stage().pointer().release(QPointF(700, 600));
    EXPECT_EQ(r.log, (QStringList{"mouseUp@stage>-"}));
}

TEST_F(Pointer, ADraggedViewFollowsThePointerWithinItsLimits)
{
    View* card = box("carta", stage().layer(platform::Layer::Cards), 20, 30);
    card->setPos(400, 300);
    card->addEventListener(E::MOUSE_DOWN, nullptr, [card](const platform::Event&) {
        card->startDrag(false, QRectF(350, 250, 100, 60));
    });
    // The stage listens for the release and not the card, because the limits can hold the card
    // back while the pointer goes on. In the second drag the release happens far away from it.
    stage().addEventListener(E::MOUSE_UP, nullptr, [card](const platform::Event&) { card->stopDrag(); });
    testkit::dragTo(card, QPointF(440, 315)); // grabbed at its centre (410, 315)
    EXPECT_EQ(card->pos(), QPointF(430, 300));
    // The card's centre is now (440, 315), so the pointer travels (460, -365) and the free
    // position would be (890, -65). The limits allow x from 350 to 450 and y from 250 to 310,
    // which gives (450, 250).
    testkit::dragTo(card, QPointF(900, -50));
    EXPECT_EQ(card->pos(), QPointF(450, 250));
    EXPECT_FALSE(card->dragging());
    // The drag ended with the release, so a further move must leave the card where it is.
    stage().pointer().move(QPointF(10, 10));
    EXPECT_EQ(card->pos(), QPointF(450, 250));
}

TEST_F(Pointer, ListenersMayDeleteTheTarget)
{
    bool stageHeard = false;
    bool targetGone = false;
    // Deletes the window while the click is still climbing, and with it the label that is the
    // target, the button, and this very listener. The event must go on to the stage without
    // touching any of them.
    button->addEventListener(E::CLICK, nullptr, [this](const platform::Event&) { delete window; });
    stage().addEventListener(E::CLICK, nullptr, [&](const platform::Event& e) {
        stageHeard = true;
        targetGone = e.as<PointerEvent>()->target == nullptr; // never a dangling view
    });
    testkit::click(label);
    EXPECT_EQ(stage().layer(platform::Layer::Windows)->numChildren(), 0);
    EXPECT_TRUE(stageHeard);
    EXPECT_TRUE(targetGone);
}

TEST(PointerLoneTree, ViewsOutsideAnySceneTakeClicksToo)
{
    // No stage and no layer are involved: the root alone ends the climb. The count rises only if
    // the event still names the child as its target.
    View root("root");
    View* b = box("b", &root);
    b->setPos(5, 5);
    int clicks = 0;
    root.addEventListener(E::CLICK, nullptr, [&](const platform::Event& e) {
        clicks += e.as<PointerEvent>()->target == b ? 1 : 0;
    });
    EXPECT_TRUE(testkit::click(b));
    EXPECT_EQ(clicks, 1);
}

} // namespace
