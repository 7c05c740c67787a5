#include "ViewHelpers.h"
#include "platform/View.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using platform::View;

namespace {

// A box that takes the pointer over (0, 0, w, h).
View* box(const QString& name, View* parent, double w = 10, double h = 10)
{
    auto* v = new View(name, parent);
    v->setPainter(QRectF(0, 0, w, h), [](QPainter&) {});
    return v;
}

TEST(ViewTree, ChildrenAreFoundByNameAndByDottedPath)
{
    View root("root");
    View* panel = new View("panel", &root);
    View* ok = new View("botonAceptar", panel);
    View* label = new View("etiqueta", ok);

    EXPECT_EQ(root.child("panel"), panel);
    EXPECT_EQ(root.byPath("panel.botonAceptar.etiqueta"), label);
    EXPECT_EQ(root.byPath("panel.nothing.etiqueta"), nullptr);
    EXPECT_EQ(root.byPath(""), &root);
    EXPECT_EQ(root.findDescendant("etiqueta"), label);
    EXPECT_EQ(label->path(), "root.panel.botonAceptar.etiqueta");
    EXPECT_EQ(testkit::findView(&root, "panel.botonAceptar"), ok);
}

TEST(ViewTree, DepthFollowsTheOrderOfChildren)
{
    View root;
    View* a = new View("a", &root);
    View* b = new View("b", &root);
    View* c = root.addChildAt(new View("c"), 0);
    EXPECT_EQ(root.childViews(), (QList<View*>{c, a, b}));

    root.addChild(a); // adding again brings to the front
    EXPECT_EQ(root.childViews(), (QList<View*>{c, b, a}));
    EXPECT_GT(a->zValue(), b->zValue());

    root.setChildIndex(a, 0);
    EXPECT_EQ(root.childIndex(a), 0);
    b->sendToBack();
    EXPECT_EQ(root.childAt(0), b);
    c->bringToFront();
    EXPECT_EQ(root.childAt(2), c);
    EXPECT_EQ(root.childAt(7), nullptr);
}

TEST(ViewTree, RemovedViewsLeaveTheTreeAndTheScene)
{
    QGraphicsScene scene;
    auto* root = new View("root");
    scene.addItem(root);
    View* a = new View("a", root);
    View* inner = new View("inner", a);
    int removed = 0;
    inner->addEventListener(platform::ViewEvents::REMOVED_FROM_STAGE, nullptr,
                            [&](const platform::Event&) { ++removed; });

    std::unique_ptr<View> taken(a->removeFromParent());
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->scene(), nullptr);
    EXPECT_EQ(inner->scene(), nullptr);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(root->removeChild(a), nullptr); // no longer a child: nothing happens
}

TEST(ViewTree, DeletingAChildDropsItFromItsParent)
{
    View root;
    View* a = new View("a", &root);
    new View("b", &root);
    delete a;
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_EQ(root.child("a"), nullptr);
}

TEST(ViewTree, AViewCannotHoldItsAncestor)
{
    View root;
    View* a = new View("a", &root);
    a->addChild(&root);
    EXPECT_EQ(root.parentView(), nullptr);
    EXPECT_EQ(a->numChildren(), 0);
}

TEST(ViewTree, SizeIncludesVisibleChildrenAndScales)
{
    View root;
    box("a", &root, 20, 10);
    View* b = box("b", &root, 10, 10);
    b->setPos(30, 5);
    EXPECT_DOUBLE_EQ(root.width(), 40);
    EXPECT_DOUBLE_EQ(root.height(), 15);
    b->setVisible(false);
    EXPECT_DOUBLE_EQ(root.width(), 20);

    root.setWidth(60);
    EXPECT_DOUBLE_EQ(root.scaleX(), 3);
    EXPECT_DOUBLE_EQ(root.width(), 60);
    EXPECT_DOUBLE_EQ(root.height(), 10);
}

TEST(ViewTree, HitTestsUseStageBoundingBoxes)
{
    QGraphicsScene scene;
    auto* root = new View("root");
    scene.addItem(root);
    View* a = box("a", root, 10, 10);
    View* b = box("b", root, 10, 10);
    b->setPos(9, 9);
    EXPECT_TRUE(a->hitTestObject(b));
    b->setPos(11, 0);
    EXPECT_FALSE(a->hitTestObject(b));
    EXPECT_TRUE(b->hitTestPoint(QPointF(15, 5)));
    EXPECT_FALSE(b->hitTestPoint(QPointF(5, 5)));
    root->setPos(100, 0);
    EXPECT_TRUE(b->hitTestPoint(QPointF(115, 5)));
}

TEST(ViewStates, StatesAreNumberedFromOneAndMayBeNamed)
{
    View clip;
    clip.addState("normal", QRectF(0, 0, 10, 10), [](QPainter&) {});
    clip.addState({}, QRectF(0, 0, 20, 10), [](QPainter&) {});
    clip.addState("pressed", QRectF(0, 0, 30, 10), [](QPainter&) {});

    EXPECT_EQ(clip.currentStateNumber(), 1); // the first state shows at once
    EXPECT_EQ(clip.currentState(), "normal");
    EXPECT_TRUE(clip.gotoState(3));
    EXPECT_EQ(clip.currentState(), "pressed");
    EXPECT_DOUBLE_EQ(clip.width(), 30);
    EXPECT_TRUE(clip.gotoState(2));
    EXPECT_EQ(clip.currentState(), "");
    EXPECT_TRUE(clip.gotoState("normal"));
    EXPECT_EQ(clip.stateNumber("pressed"), 3);

    // Unknown states keep the state shown.
    EXPECT_FALSE(clip.gotoState("rollOver"));
    EXPECT_FALSE(clip.gotoState(4));
    EXPECT_FALSE(clip.gotoState(0));
    EXPECT_EQ(clip.currentStateNumber(), 1);
}

TEST(ViewStates, BuiltStatesHoldNamedChildrenOnlyWhileShown)
{
    View clip("fondo");
    int built = 0;
    clip.addState("verde", [&](View& layer) {
        ++built;
        new View("marco", &layer);
    });
    clip.addState("rojo", [&](View& layer) {
        ++built;
        new View("marcoRojo", &layer);
    });
    ASSERT_NE(clip.child("marco"), nullptr);
    EXPECT_EQ(clip.child("marcoRojo"), nullptr);
    EXPECT_EQ(clip.numChildren(), 0); // state children are not the clip's own

    clip.gotoState("rojo");
    EXPECT_EQ(clip.child("marco"), nullptr);
    EXPECT_NE(clip.child("marcoRojo"), nullptr);
    clip.gotoState("verde");
    clip.gotoState("rojo");
    EXPECT_EQ(built, 2); // each state is built once
    EXPECT_EQ(testkit::stateOf(&clip), "rojo");
    EXPECT_EQ(clip.findDescendant("marco")->path(), "fondo.marco");
}

// A state's layer stands behind the view's own children, or in front of them when asked: a
// state's button over a drawn background then takes the pointer.
TEST(ViewStates, StateLayersStandBehindTheChildrenOrInFrontWhenAsked)
{
    QGraphicsScene scene;
    auto* panel = new View("panel");
    scene.addItem(panel);
    box("fondo", panel, 100, 100);
    box("titulo", panel, 100, 20);
    panel->addState("boton", [](View& layer) { box("boton", &layer, 40, 40)->setPos(10, 30); });
    View* boton = panel->child("boton");
    ASSERT_NE(boton, nullptr);
    EXPECT_FALSE(testkit::clickAt(boton, {20, 40}));

    panel->setStateLayersInFront(true);
    EXPECT_TRUE(testkit::clickAt(boton, {20, 40}));
    // A child added later still stands behind the layer.
    box("nuevo", panel, 100, 100);
    EXPECT_TRUE(testkit::clickAt(boton, {20, 40}));
    panel->setStateLayersInFront(false);
    EXPECT_FALSE(testkit::clickAt(boton, {20, 40}));
}

TEST(ViewStates, StateChangesAreAnnounced)
{
    View clip;
    clip.addState("a", QRectF(0, 0, 1, 1), [](QPainter&) {});
    clip.addState("b", QRectF(0, 0, 1, 1), [](QPainter&) {});
    QStringList seen;
    clip.addEventListener(platform::ViewEvents::STATE_CHANGED, nullptr,
                          [&](const platform::Event&) { seen << clip.currentState(); });
    clip.gotoState("b");
    clip.gotoState("b"); // already there: nothing
    clip.gotoState(1);
    EXPECT_EQ(seen, (QStringList{"b", "a"}));
}

} // namespace
