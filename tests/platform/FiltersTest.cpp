#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/DisplayConstants.h"
#include "platform/Stage.h"
#include "platform/View.h"
#include "platform/ViewEffect.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A 40 x 40 image with a white 20 x 20 square in the middle (10 px of room for glows).
QImage square()
{
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(10, 10, 20, 20, Qt::white);
    return img;
}

View* whiteBox(View* parent, double w = 40, double h = 40)
{
    auto* v = new View("box", parent);
    v->setPainter(QRectF(0, 0, w, h), [w, h](QPainter& p) { p.fillRect(QRectF(0, 0, w, h), Qt::white); });
    return v;
}

TEST(Filters, TintMovesColoursTowardTheTintAndKeepsAlpha)
{
    ColorAdjust a;
    a.tintColor = QColor(0xFF, 0xA2, 0x1A);
    a.tintStrength = 0.5;
    const QImage out = ViewEffect::apply(square(), a, {}, 1.0);
    const QColor c = out.pixelColor(20, 20);
    EXPECT_NEAR(c.red(), 255, 1);
    EXPECT_NEAR(c.green(), (255 + 0xA2) / 2, 1);
    EXPECT_NEAR(c.blue(), (255 + 0x1A) / 2, 1);
    EXPECT_EQ(out.pixelColor(2, 2).alpha(), 0);
}

TEST(Filters, SaturationZeroMakesGrey)
{
    QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(200, 40, 40));
    ColorAdjust a;
    a.saturation = 0;
    const QColor c = ViewEffect::apply(img, a, {}, 1.0).pixelColor(1, 1);
    EXPECT_NEAR(c.red(), c.green(), 1);
    EXPECT_NEAR(c.green(), c.blue(), 1);
}

TEST(Filters, GlowSurroundsAndShadowFallsAwayFromTheLight)
{
    GlowFilter glow;
    glow.color = QColor(0, 0, 255);
    glow.blurX = glow.blurY = 8;
    const QImage g = ViewEffect::apply(square(), {}, {glow}, 1.0);
    EXPECT_GT(g.pixelColor(7, 20).alpha(), 40); // just outside the left edge
    EXPECT_GT(g.pixelColor(7, 20).blue(), 200);
    EXPECT_EQ(g.pixelColor(20, 20), QColor(Qt::white)); // the inside is untouched

    DropShadowFilter shadow; // 45 degrees: down and to the right
    shadow.distance = 5;
    shadow.blurX = shadow.blurY = 2;
    const QImage s = ViewEffect::apply(square(), {}, {shadow}, 1.0);
    EXPECT_GT(s.pixelColor(33, 33).alpha(), s.pixelColor(6, 6).alpha() + 40);

    GlowFilter knockout = glow;
    knockout.knockout = true;
    EXPECT_EQ(ViewEffect::apply(square(), {}, {knockout}, 1.0).pixelColor(20, 20).alpha(), 0);

    GlowFilter inner = glow;
    inner.inner = true;
    const QImage i = ViewEffect::apply(square(), {}, {inner}, 1.0);
    EXPECT_LT(i.pixelColor(11, 20).red(), 200); // the edge inside turns blue
    EXPECT_EQ(i.pixelColor(5, 20).alpha(), 0);  // nothing outside
}

TEST(Filters, FiltersApplyInOrder)
{
    GlowFilter glow;
    glow.color = QColor(255, 0, 0);
    glow.blurX = glow.blurY = 8;
    // A grey matrix after the glow greys the glow too; before it, the glow stays red.
    const QImage after = ViewEffect::apply(square(), {}, {glow, ColorMatrixFilter::saturation(0)}, 1.0);
    const QImage before = ViewEffect::apply(square(), {}, {ColorMatrixFilter::saturation(0), glow}, 1.0);
    const QColor a = after.pixelColor(7, 20), b = before.pixelColor(7, 20);
    EXPECT_NEAR(a.red(), a.green(), 2);
    EXPECT_GT(b.red(), b.green() + 100);
}

class ViewFilters : public testkit::ServicesFixture {};

TEST_F(ViewFilters, SeveralFiltersShareOneEffectOfOurs)
{
    View v;
    EXPECT_EQ(v.graphicsEffect(), nullptr);
    v.setTint(QColor(0, 0, 0), 0.4);
    v.addFilter(GlowFilter{});
    v.addFilter(DropShadowFilter{});
    v.setSaturation(0.5);
    EXPECT_NE(dynamic_cast<ViewEffect*>(v.graphicsEffect()), nullptr);
    EXPECT_EQ(v.filters().size(), 2u);
    v.clearFilters();
    v.clearTint();
    EXPECT_NE(v.graphicsEffect(), nullptr); // the saturation is still there
    v.setSaturation(1);
    EXPECT_EQ(v.graphicsEffect(), nullptr);
}

TEST_F(ViewFilters, TintedAndGlowingViewsRenderSo)
{
    View* plain = whiteBox(stage().layer(Layer::Cards));
    plain->setPos(100, 100);
    View* tinted = whiteBox(stage().layer(Layer::Cards));
    tinted->setPos(200, 100);
    tinted->setTint(QColor(0, 0, 0), 0.4);
    View* glowing = whiteBox(stage().layer(Layer::Cards));
    glowing->setPos(300, 100);
    GlowFilter glow;
    glow.color = QColor(255, 255, 0);
    glow.blurX = glow.blurY = 10;
    glow.strength = 3;
    glowing->setFilters({glow});

    const QImage img = stage().renderToImage();
    EXPECT_EQ(img.pixelColor(120, 120), QColor(Qt::white));
    EXPECT_NEAR(img.pixelColor(220, 120).red(), 153, 2); // 255 x 0.6
    const QColor around = img.pixelColor(296, 120);      // beside the glowing box
    EXPECT_GT(around.red(), 120);
    EXPECT_GT(around.green(), 120);
    const QColor bare = img.pixelColor(196, 120); // beside the tinted one: the table
    EXPECT_EQ(bare, display::stageColor());

    const QImage alone = testkit::render(glowing);
    EXPECT_GT(alone.width(), 40); // the glow's room is part of it
}

TEST_F(ViewFilters, ATintOnAContainerColoursItsChildren)
{
    auto* clock = new View("reloj", stage().layer(Layer::Table));
    clock->setPos(100, 300);
    whiteBox(clock, 30, 30);
    View* second = whiteBox(clock, 30, 30);
    second->setPos(40, 0);
    clock->setTint(QColor(0x5E, 0xFD, 0x28), 1.0);
    const QImage img = stage().renderToImage();
    EXPECT_EQ(img.pixelColor(115, 315), QColor(0x5E, 0xFD, 0x28));
    EXPECT_EQ(img.pixelColor(155, 315), QColor(0x5E, 0xFD, 0x28));
}

TEST_F(ViewFilters, MasksClipDrawingAndPointer)
{
    View* v = whiteBox(stage().layer(Layer::Table), 100, 100);
    v->setPos(100, 100);
    v->setMask(QRectF(0, 0, 50, 100));
    const QImage img = stage().renderToImage();
    EXPECT_EQ(img.pixelColor(120, 150), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(170, 150), display::stageColor());
    EXPECT_EQ(stage().pointer().targetAt(QPointF(120, 150)), v);
    EXPECT_EQ(stage().pointer().targetAt(QPointF(170, 150)), nullptr);

    // A mask view: not drawn itself, it follows its own moves.
    auto* mask = new View("mascara", stage().layer(Layer::Table));
    mask->setPainter(QRectF(0, 0, 30, 30), [](QPainter& p) { p.fillRect(0, 0, 30, 30, Qt::red); });
    mask->setPos(100, 100);
    v->setMask(mask);
    mask->setPos(160, 160);
    const QImage img2 = stage().renderToImage();
    EXPECT_EQ(img2.pixelColor(120, 120), display::stageColor());
    EXPECT_EQ(img2.pixelColor(170, 170), QColor(Qt::white));
    v->clearMask();
    EXPECT_EQ(stage().renderToImage().pixelColor(120, 120), QColor(Qt::white));
}

TEST_F(ViewFilters, TheFlipTurnsAViewEdgeOnWithPerspective)
{
    View* card = whiteBox(stage().layer(Layer::Cards), 60, 90);
    card->setPos(300, 200);
    card->setRotationYPivot(30);
    const double full = card->stageBounds().width();
    card->setRotationY(60);
    const QRectF turned = card->stageBounds();
    EXPECT_LT(turned.width(), full * 0.6);
    EXPECT_GT(turned.width(), full * 0.4);
    EXPECT_NEAR(turned.center().x(), 330, 3); // around its middle
    EXPECT_GT(turned.height(), 90);           // the near edge grows in perspective
    card->setRotationY(90);
    EXPECT_LT(card->stageBounds().width(), 1.0);
}

// The turn is seen from in front of the view's centre: the near edge grows and the far edge
// shrinks by the same amount above and below the middle, so the top and bottom slant alike.
TEST_F(ViewFilters, TheFlipSlantsTheTopAndBottomEdgesAlike)
{
    View* card = whiteBox(stage().layer(Layer::Cards), 60, 90);
    card->setPos(300, 200);
    card->setRotationYPivot(30);
    for (double angle : {70.0, -70.0}) {
        SCOPED_TRACE(angle);
        card->setRotationY(angle);
        const QImage img = stage().renderToImage();
        // The white run of a column: its first and last rows.
        auto run = [&img](int x) {
            int top = -1, bottom = -1;
            for (int y = 100; y < 400; ++y)
                if (img.pixelColor(x, y) == QColor(Qt::white)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            return std::pair{top, bottom};
        };
        const QRect b = card->stageBounds().toAlignedRect();
        const auto [lt, lb] = run(b.left() + 2);
        const auto [rt, rb] = run(b.right() - 2);
        ASSERT_GT(lt, 0);
        ASSERT_GT(rt, 0);
        // Each edge is centred on the card's middle (y 245).
        EXPECT_NEAR((lt + lb) / 2.0, 245, 1.0);
        EXPECT_NEAR((rt + rb) / 2.0, 245, 1.0);
        // One edge is nearer (taller), the other farther: the right one for a positive turn.
        const int left = lb - lt, right = rb - rt;
        EXPECT_GE(std::abs(left - right), 3);
        EXPECT_EQ(angle > 0, right > left);
        // So the top edge slants too: the near corner above the card's top (y 200), the far one
        // under it.
        EXPECT_LE(std::min(lt, rt), 199);
        EXPECT_GE(std::max(lt, rt), 201);
    }
}

} // namespace
