// The stage's window is resized again and again while cards fly with 3D turns, change hands, gain
// and lose their shadow and tint and are deleted, all on the manual clock, and the stage's view
// paints after every step. Every paint must meet live views only: a scene that kept an entry for a
// deleted card made the first paint after a resize read freed memory.
#include "ServicesFixture.h"
#include "platform/CardArt.h"
#include "platform/Filters.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/View.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>
#include <random>

using namespace platform;

namespace {

// Window sizes a player drags through: larger, the design size, smaller, wide, tall, odd.
const QList<QSize> WINDOW_SIZES = {{1125, 915}, {750, 610}, {560, 455}, {1280, 620}, {400, 700}, {751, 613}};
const QStringList VALUES = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
const QStringList SUITS = {"P", "C", "T", "D"};
constexpr int HANDS = 4;
constexpr int CARDS_PER_HAND = 9;
constexpr int ROUNDS = 36;
constexpr int FLIGHT_MS = 330;

GlowFilter shadow()
{
    GlowFilter g;
    g.color = Qt::black;
    g.alpha = 0.6;
    g.blurX = 5;
    g.blurY = 5;
    g.strength = 1.1;
    return g;
}

// Whether the stage's scene keeps a spatial index of its views: the stage as made, and with
// Qt's BSP index, which finds views by the stage bounds they announced; it stays sound only when
// every change of those bounds is announced before it happens.
class StageResize : public testkit::ServicesFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            QGraphicsScene* scene = stage().scene();
            scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
            // A new index learns the scene's rectangle only from a change of it; without one it
            // files every view in one place and can never miss one.
            const QRectF r = scene->sceneRect();
            scene->setSceneRect(r.adjusted(0, 0, 1, 1));
            scene->setSceneRect(r);
        }
        stage().show(); // a shown window takes a new size at once
        for (int h = 0; h < HANDS; ++h) {
            auto* hand = new View(QStringLiteral("mano%1").arg(h));
            hand->setPos(40 + (h % 2) * 330, 60 + (h / 2) * 280);
            hand->setRotationDeg(h == 3 ? 90 : 0);
            stage().add(hand, Layer::Cards);
            hands.append(hand);
            for (int i = 0; i < CARDS_PER_HAND; ++i)
                deal(hand);
        }
    }

    // A card as the table makes it: its face, a back on top and a hidden mirrored back.
    View* deal(View* hand)
    {
        const QRectF box(QPointF(0, 0), CardArt::cardSize());
        const int n = dealt++;
        auto* c = new View(QStringLiteral("carta%1").arg(n));
        c->setArt(CardArt::face(CardArt::Deck::French, VALUES[n % 13], SUITS[(n / 13) % 4]), box);
        auto* back = new View(QStringLiteral("reverso"), c);
        back->setArt(CardArt::back(CardArt::Deck::French), box);
        back->setVisible(n % 3 == 0);
        auto* mirror = new View(QStringLiteral("reversoMirror"), c);
        mirror->setArt(CardArt::back(CardArt::Deck::French), box);
        mirror->setRotationDeg(180);
        mirror->setPos(box.width(), box.height());
        mirror->setVisible(false);
        c->setPos(hand->numChildren() * 19, 0);
        if (n % 2 == 0)
            c->setFilters({shadow()});
        hand->addChild(c);
        cards.append(c);
        return c;
    }

    QList<View*> live()
    {
        cards.removeAll(QPointer<View>());
        QList<View*> out;
        for (const QPointer<View>& c : cards)
            out.append(c.data());
        return out;
    }

    void resizeWindow(const QSize& s)
    {
        stage().resize(s);
        paint();
        const double scale = std::min(s.width() / 750.0, s.height() / 610.0);
        ASSERT_NEAR(stage().transform().m11(), scale, 1e-9) << "at " << s.width() << " x " << s.height();
    }

    // The view's own paint path, as a window's expose runs it, into a small picture (what is
    // drawn matters less here than which views the paint looks up).
    void paint()
    {
        QImage picture(stage().size() / 4, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&picture);
        p.scale(0.25, 0.25);
        stage().render(&p);
    }

    void frame()
    {
        frames(1);
        paint();
    }

    // One card flies to another hand, turning over on the way, and stays there or is deleted.
    void fly(View* c, std::mt19937& rnd)
    {
        View* to = hands[int(rnd() % HANDS)];
        const QPointF there = to->mapToItem(c->parentView(), QPointF(to->numChildren() * 19, 0));
        ViewTween t;
        t.x = there.x();
        t.y = there.y();
        t.rotationY = c->rotationY() == 0 ? 90.0 : 0.0;
        t.scale(rnd() % 2 ? 0.5 : 1.0);
        const bool gone = rnd() % 3 == 0;
        TweenOptions o;
        o.ease = Ease::CubicOut;
        o.onComplete = [c, to, gone] {
            if (gone) {
                c->removeFromParent();
                c->deleteLater();
                return;
            }
            to->addChild(c);
            c->setPos(to->numChildren() * 19 - 19, 0);
            c->setRotationY(0);
            c->setScaleXY(1);
        };
        Tween::to(c, FLIGHT_MS, t, o);
    }

    // Shadow and tint come and go as cards are selected, enabled and dragged.
    static void restyle(View* c, std::mt19937& rnd)
    {
        switch (rnd() % 4) {
        case 0:
            c->filters().empty() ? c->setFilters({shadow()}) : c->clearFilters();
            break;
        case 1:
            c->tintStrength() > 0 ? c->clearTint() : c->setTint(QColor(70, 70, 70), 0.45);
            break;
        case 2:
            c->setRotationYPivot(c->width() / 2);
            Tween::to(c, FLIGHT_MS / 2, ViewTween{.rotationY = 180.0});
            break;
        default:
            c->child("reverso")->setVisible(!c->child("reverso")->isVisible());
        }
    }

    QList<View*> hands;
    QList<QPointer<View>> cards;
    int dealt = 0;
};

TEST_P(StageResize, PaintsMeetOnlyLiveViewsWhileCardsMoveAndDie)
{
    std::mt19937 rnd(20261228);
    for (int round = 0; round < ROUNDS; ++round) {
        resizeWindow(WINDOW_SIZES[round % WINDOW_SIZES.size()]);
        const QList<View*> now = live();
        for (View* c : now) {
            const unsigned pick = rnd() % 8;
            if (pick < 2)
                fly(c, rnd);
            else if (pick < 4)
                restyle(c, rnd);
            else if (pick == 4 && round % 3 == 0)
                delete c; // the table drops a card at once
        }
        for (int f = 0; f < 6; ++f) {
            frame();
            if (f == 2) // the player lets go of the window's corner mid-flight
                resizeWindow(WINDOW_SIZES[(round + 3) % WINDOW_SIZES.size()]);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        paint();
        // A card that left mid-flight is dealt again to keep the table full.
        for (int i = int(live().size()); i < HANDS * CARDS_PER_HAND; ++i)
            deal(hands[int(rnd() % HANDS)]);
        paint();
    }
    // Every card that is gone has left the scene too.
    int views = 0;
    for (QGraphicsItem* it : stage().scene()->items())
        views += it->toGraphicsObject() && qobject_cast<View*>(it->toGraphicsObject()) ? 1 : 0;
    EXPECT_EQ(views, LAYER_COUNT + HANDS + 3 * int(live().size()));
}

INSTANTIATE_TEST_SUITE_P(, StageResize, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "WithASpatialIndex" : "AsMade";
                         });

} // namespace
