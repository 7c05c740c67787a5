// An open drop-down list stands above everything on the stage, where its owner shows it, until it
// closes; it closes with its owner and goes with it.
#include "platform/DropDowns.h"

#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/Stage.h"
#include "platform/View.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

using platform::View;

namespace {

// The painter draws nothing, but its rectangle gives the view an area that can be measured and hit
// by the pointer. With a null parent the caller has to delete the view.
View* box(const QString& name, View* parent, double w, double h)
{
    auto* v = new View(name, parent);
    v->setPainter(QRectF(0, 0, w, h), [](QPainter&) {});
    return v;
}

// Builds the scene each test starts from: a hidden list inside an owner inside a scaled panel,
// plus a later view over them all. A list that merely became visible in place would stay under
// that cover.
class DropDowns : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        // A panel holding the owner, at a scale, and a panel added after it that covers the list.
        panel = box("panel", nullptr, 300, 300);
        panel->setPos(100, 50);
        panel->setScaleXY(0.5);
        stage().add(panel);
        owner = box("owner", panel, 100, 20);
        owner->setPos(40, 40);
        lista = box("lista", owner, 100, 80);
        lista->setY(20);
        lista->setVisible(false);
        encima = box("encima", nullptr, 750, 610);
        stage().add(encima);
    }
    void TearDown() override
    {
        // Both roots are deleted by hand, since a test may have taken the panel off the stage. A
        // closed list is back under its owner and goes with the panel.
        delete encima;
        delete panel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    View* panel = nullptr;
    View* owner = nullptr;
    View* lista = nullptr;
    View* encima = nullptr;
};

TEST_F(DropDowns, anOpenListStandsAboveEverythingWhereItsOwnerShowsIt)
{
    // Measured before opening, while the list is still under its owner. In the panel's parent
    // coordinates the corner is x = 100 + 0.5 x 40 = 120 and y = 50 + 0.5 x (40 + 20) = 80, and
    // the size is 50 x 40.
    const QRectF donde = owner->mapRectToScene(QRectF(0, 20, 100, 80));
    platform::openDropDown(lista);
    EXPECT_TRUE(platform::dropDownOpen(lista));
    EXPECT_EQ(lista->parentView(), stage().layer(platform::Layer::DropDowns));
    EXPECT_EQ(lista->stageBounds(), donde);
    EXPECT_EQ(stage().pointer().targetAt(donde.center()), lista);

    platform::closeDropDown(lista);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(lista->parentView(), owner);
    EXPECT_EQ(lista->pos(), QPointF(0, 20));
    // Under the layer the list has to carry the panel's 0.5 itself to keep its size; closing must
    // undo that, or the panel would shrink it twice.
    EXPECT_EQ(lista->scaleX(), 1.0);
    EXPECT_EQ(stage().layer(platform::Layer::DropDowns)->numChildren(), 0);
}

TEST_F(DropDowns, theListClosesWhenItsOwnerHidesOrLeavesTheStage)
{
    platform::openDropDown(lista);
    // The hidden view is the owner's parent, so the list has to follow visibility from further up
    // than its direct owner.
    panel->setVisible(false);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(lista->parentView(), owner);

    panel->setVisible(true);
    platform::openDropDown(lista);
    panel->removeFromParent();
    EXPECT_EQ(lista->parentView(), owner);
    EXPECT_FALSE(lista->isVisible());
}

// An open list is a child of the layer, so deleting the owner does not take it along by parentage.
// The pending deletions are run before looking, as the list may be deleted that way.
TEST_F(DropDowns, theListGoesWithItsOwner)
{
    platform::openDropDown(lista);
    QPointer<View> vigilada(lista);
    delete owner;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigilada.isNull());
    EXPECT_EQ(stage().layer(platform::Layer::DropDowns)->numChildren(), 0);
}

// Without a stage there is no layer to move to, so the list stays with its parent and becomes the
// last child, which draws it over its siblings.
TEST_F(DropDowns, offAnyStageTheListOpensInPlace)
{
    View suelto("suelto");
    View* l = box("lista", &suelto, 50, 50);
    View* despues = box("despues", &suelto, 50, 50);
    l->setVisible(false);
    platform::openDropDown(l);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(suelto.childAt(suelto.numChildren() - 1), l);
    platform::closeDropDown(l);
    EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(despues->isVisible());
}

} // namespace
