/*
 * Exercises platform::View as a tree and as a holder of states, mostly by making a change and
 * comparing the names, child order, depth values or sizes that result. Each test builds its own
 * views, so no test depends on another, but the steps inside a test build on the ones before them.
 * A root declared on the stack goes with its test; a root made with new is added to a
 * QGraphicsScene, which then owns it and deletes it.
 */
#include "ViewHelpers.h"
#include "platform/StackOrder.h"
#include "platform/View.h"

#include <QGraphicsScene>
#include <QHash>
#include <functional>
#include <gtest/gtest.h>

using platform::View;

namespace {

// A box that takes the pointer over (0, 0, w, h).
View* box(const QString& name, View* parent, double w = 10, double h = 10)
{
    auto* v = new View(name, parent);
    // The painter draws nothing because the tests look only at the area: the rectangle alone gives
    // the view its size and makes it take the pointer.
    v->setPainter(QRectF(0, 0, w, h), [](QPainter&) {});
    return v;
}

// A path given to byPath starts below the view it is called on, so "root" is left out of it, while
// path() begins with the root's own name. One unknown step makes the whole lookup null, even when
// the last name exists elsewhere in the tree.
TEST(ViewTree, ChildrenAreFoundByNameAndByDottedPath)
{
    View root("root");
    View* panel = new View("panel", &root);
    View* ok = new View("botonAceptar", panel);
    View* label = new View("etiqueta", ok);

    EXPECT_EQ(root.child("panel"), panel);
    EXPECT_EQ(root.byPath("panel.botonAceptar.etiqueta"), label);
    EXPECT_EQ(root.byPath("panel.nothing.etiqueta"), nullptr);
    // An empty path has no step to take and so yields the view itself, not null.
    EXPECT_EQ(root.byPath(""), &root);
    EXPECT_EQ(root.findDescendant("etiqueta"), label);
    EXPECT_EQ(label->path(), "root.panel.botonAceptar.etiqueta");
    EXPECT_EQ(testkit::findView(&root, "panel.botonAceptar"), ok);
}

// Index 0 is the back and the last index the front. The steps run on one tree: c a b, then c b a,
// then a c b, then b a c, where raising c changes nothing because it is in front already.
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
    // An index past the end gives null, so callers can probe without checking numChildren() first.
    EXPECT_EQ(root.childAt(7), nullptr);
}

// The names of the children in depth order, back first.
QStringList orden(const View& v)
{
    QStringList r;
    for (View* c : v.childViews())
        r << c->name();
    return r;
}

// Layers rank before the order of adding: "ventana" is added first but has layer 5, so it ends in
// front of "carta" in layer 0 and "globo" in layer 3. Every later move is then confined to the
// view's own layer.
TEST(ViewTree, AHigherLayerStandsInFrontAndRaisingKeepsAViewInItsLayer)
{
    View root;
    View* ventana = new View("ventana");
    ventana->setLayer(5);
    root.addChild(ventana);
    View* carta = new View("carta", &root);
    View* fondo = new View("fondo");
    fondo->setLayer(-2);
    root.addChild(fondo);
    View* globo = new View("globo");
    globo->setLayer(3);
    root.addChild(globo);
    EXPECT_EQ(orden(root), (QStringList{"fondo", "carta", "globo", "ventana"}));

    struct Caso {
        const char* que;
        std::function<void()> hacer;
        QStringList despues;
    };
    // Null until the third case creates the view. The lambdas capture the variable by reference,
    // so the later cases see the view made there.
    View* otra = nullptr;
    // The cases share one tree and run in sequence, each starting from the order the one before
    // left. Reordering or dropping one changes what the next should expect: index 3 puts "otra" in
    // front of "globo" only because the case before had put it behind.
    const Caso casos[] = {
        {"raising stays under a higher layer",
         [&] { carta->bringToFront(); },
         {"fondo", "carta", "globo", "ventana"}},
        {"lowering stays over a lower layer",
         [&] { globo->sendToBack(); },
         {"fondo", "carta", "globo", "ventana"}},
        {"a new view of a layer goes to its front",
         [&] {
             otra = new View("otra");
             otra->setLayer(3);
             root.addChild(otra);
         },
         {"fondo", "carta", "globo", "otra", "ventana"}},
        {"an index among a higher layer is the front of the own",
         [&] { root.addChildAt(carta, 99); },
         {"fondo", "carta", "globo", "otra", "ventana"}},
        {"an index among a lower layer is the back of the own",
         [&] { root.setChildIndex(otra, 0); },
         {"fondo", "carta", "otra", "globo", "ventana"}},
        {"an index inside the layer is kept",
         [&] { root.setChildIndex(otra, 3); },
         {"fondo", "carta", "globo", "otra", "ventana"}},
        {"behind a sibling of the same layer",
         [&] { root.addChildBehind(otra, globo); },
         {"fondo", "carta", "otra", "globo", "ventana"}},
        {"behind a sibling of a higher layer is the front of the own",
         [&] { root.addChildBehind(carta, ventana); },
         {"fondo", "carta", "otra", "globo", "ventana"}},
        {"a new layer moves the view to its front",
         [&] { carta->setLayer(9); },
         {"fondo", "otra", "globo", "ventana", "carta"}},
    };
    for (const Caso& c : casos) {
        c.hacer();
        EXPECT_EQ(orden(root), c.despues) << c.que;
        // The child list and the scene must agree. Qt draws siblings by z value, so the values
        // have to rise strictly along the list, across layers as well as inside them.
        const QList<View*> hijos = root.childViews();
        for (int i = 1; i < hijos.size(); ++i)
            EXPECT_LT(hijos[i - 1]->zValue(), hijos[i]->zValue()) << c.que << " at " << i;
    }
}

// Moving one view must not renumber its siblings. Of 500 views only numbers 10 and 20 are moved,
// so the other 498 must keep exactly the z value they had, through two insertions and one
// deletion.
TEST(ViewTree, AddingRaisingAndRemovingLeaveTheOtherSiblingsWhereTheyStand)
{
    View root;
    QList<View*> hijos;
    for (int i = 0; i < 500; ++i)
        hijos << new View(QString::number(i), &root);
    // Reads the values in the order of creation, not of depth, so that index i means the same view
    // before and after the moves.
    const auto zetas = [&] {
        QList<double> z;
        for (View* v : hijos)
            z << v->zValue();
        return z;
    };
    const QList<double> antes = zetas();
    View* nueva = root.addChildAt(new View("nueva"), 250);
    hijos[10]->bringToFront();
    hijos[20]->sendToBack();
    root.addChildBehind(new View("reemplazo"), hijos[300]);
    delete nueva;
    QList<double> despues = zetas();
    // 500 views, plus "nueva" and "reemplazo", less the deleted "nueva".
    EXPECT_EQ(root.numChildren(), 501);
    for (int i = 0; i < hijos.size(); ++i) {
        if (i != 10 && i != 20) {
            EXPECT_EQ(despues[i], antes[i]) << i;
        }
    }
    EXPECT_EQ(root.childAt(500), hijos[10]);
    EXPECT_EQ(root.childAt(0), hijos[20]);
    EXPECT_EQ(root.childAt(root.childIndex(hijos[300]) - 1)->name(), "reemplazo");
}

// A row laid out again stands in the row's order; views already in that order at its start stay
// where they are, and a sibling raised over them stays in front.
TEST(ViewTree, StackingInOrderRaisesOnlyFromTheFirstViewOutOfOrder)
{
    const struct {
        const char* orden;
        const char* despues; // a b c d were added in that order, then e
    } casos[] = {
        {"abcd", "abcde"}, {"acbd", "acebd"}, {"dcba", "decba"}, {"abdc", "abdec"}, {"a_c", "abcde"},
    };
    for (const auto& caso : casos) {
        View root;
        QHash<QChar, View*> vistas;
        // The QByteArray makes the loop stop after "e"; looping over the bare literal would take
        // in its closing null character too.
        for (char n : QByteArray("abcde"))
            vistas.insert(QLatin1Char(n), new View(QString(QLatin1Char(n)), &root));
        QList<View*> orden;
        for (QChar n : QString::fromLatin1(caso.orden))
            orden << vistas.value(n); // "_" is a null entry
        platform::stackInOrder(orden);
        QString despues;
        for (View* v : root.childViews())
            despues += v->name();
        EXPECT_EQ(despues, caso.despues) << caso.orden;
    }
}

TEST(ViewTree, ManyViewsBetweenTheSameTwoNeighboursKeepTheirOrder)
{
    View root;
    View* atras = new View("atras", &root);
    View* delante = new View("delante", &root);
    QStringList esperado{"atras"};
    // Each new view goes just in front of "atras": far more than the spacing between two places
    // holds, so the layer is spaced out again on the way.
    for (int i = 0; i < 100; ++i) {
        root.addChildAt(new View(QString::number(i)), 1);
        // Index 1 is always taken by the newest view, so the expected list fills backwards: atras,
        // 99, 98, down to 0, then delante.
        esperado.insert(1, QString::number(i));
    }
    esperado << "delante";
    EXPECT_EQ(orden(root), esperado);
    EXPECT_EQ(root.childAt(root.numChildren() - 1), delante);
    EXPECT_EQ(root.childIndex(atras), 0);
}

// Removal takes the whole subtree off the scene: the listener sits on "inner", a child of the
// removed view, and must hear of it exactly once.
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

    // A removed view belongs to the caller, since neither the old parent nor the scene will delete
    // it any more; the unique_ptr takes it over.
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

// Accepting the root as a child of its own child would close a loop in the tree, so the call has
// to leave both views as they were.
TEST(ViewTree, AViewCannotHoldItsAncestor)
{
    View root;
    View* a = new View("a", &root);
    a->addChild(&root);
    EXPECT_EQ(root.parentView(), nullptr);
    EXPECT_EQ(a->numChildren(), 0);
}

// The size is that of the box around the visible children. "a" spans 0 to 20 by 0 to 10 and "b" 30
// to 40 by 5 to 15, which makes 40 by 15, the gap between them included.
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

    // Setting a width scales the view: 60 over the visible 20 gives a scale of 3 across, and the
    // height keeps its 10.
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
    // At (9, 9) the two boxes share a corner of 1 by 1; at (11, 0) a gap of 1 parts them.
    b->setPos(9, 9);
    EXPECT_TRUE(a->hitTestObject(b));
    b->setPos(11, 0);
    EXPECT_FALSE(a->hitTestObject(b));
    EXPECT_TRUE(b->hitTestPoint(QPointF(15, 5)));
    EXPECT_FALSE(b->hitTestPoint(QPointF(5, 5)));
    // Points are given in stage coordinates: with the root moved by 100, "b" spans 111 to 121, so
    // 115 falls inside it.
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

// The first state is built as soon as it is added, and the second only when it is first shown.
// Going back to a state shows the layer built before.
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
    // The search also reaches the layer of a state that is not shown, and the path names the clip
    // directly, without a step for the layer.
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
    // This box spans 10 to 50 by 30 to 70, clear of "titulo" but wholly within "fondo", so the
    // order of layer and children alone decides who takes the click.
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
    // Recording currentState() inside the listener also proves that the new state is already in
    // place when the event goes out.
    clip.addEventListener(platform::ViewEvents::STATE_CHANGED, nullptr,
                          [&](const platform::Event&) { seen << clip.currentState(); });
    clip.gotoState("b");
    clip.gotoState("b"); // already there: nothing
    clip.gotoState(1);
    EXPECT_EQ(seen, (QStringList{"b", "a"}));
}

} // namespace
