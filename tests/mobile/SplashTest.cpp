/*
 * Drives the launcher on a fake stage through its life: preparing the device when it joins the
 * stage, handing over to a client once the scheduler runs, then moving that client as the soft
 * keyboard opens and closes. The fixture's lanzar() does the hand-over and leaves the client at y
 * = 0, and abrir() opens the keyboard over a field. The tests then move fake time with
 * fx.scheduler before they read main->y(), because a lift comes half a second after the keyboard
 * height is known.
 */
#include "lanzador/Splash.h"

#include "MobileFixture.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

// The launcher on a stage of the 750 x 610 design; the fake device's screen is 1280 x 800.
class SplashTest : public MobileFixture {
protected:
    void SetUp() override
    {
        MobileFixture::SetUp();
        stage = std::make_unique<platform::Stage>();
    }
    void TearDown() override
    {
        stage.reset();
        MobileFixture::TearDown();
    }

    // The launcher on the stage, with a client whose mobile start puts it at y = 0.
    Splash* lanzar()
    {
        // The client is created at y = 33 and its start moves it to 0, so tests that expect a home
        // of 0 would fail if the launcher took the home before running the start.
        auto* s = new Splash([this] {
            ++cargas;
            main = new platform::View("main");
            main->setY(33);
            return Splash::Cliente{main, [this] {
                                       ++inicios;
                                       main->setY(0);
                                   }};
        });
        stage->add(s);
        // Loading waits for the scheduler; without this flush main would still be null when the
        // test uses it.
        fx.scheduler.flush();
        return s;
    }
    // The soft keyboard opens with this height; the part of interest has its bottom at `abajo`.
    void abrir(double alto, double abajo)
    {
        // The area is set first so that it is in place when the keyboard opens. The rectangle is
        // 20 high: for abajo = 420 it runs from 400 to 420.
        fx.softKeyboard.setAreaOfInterest(QRectF(100, abajo - 20, 200, 20));
        fx.softKeyboard.open(alto);
    }

    std::unique_ptr<platform::Stage> stage;
    platform::View* main = nullptr;
    int cargas = 0;
    int inicios = 0;
};

TEST(SplashEncuadre, theImageCoversTheStageCentredWithTheLongerSideOverflowing)
{
    struct Caso {
        QSizeF escenario, imagen;
        QRectF esperado;
    };
    // The expected sizes use the larger of the two scales. For 1200 x 800 on 750 x 610 these are
    // 0.625 and 0.7625, so the width becomes 1200 x 0.7625 = 915 and x is (750 - 915) / 2 = -82.5.
    const Caso casos[] = {
        {{750, 610}, {1200, 800}, {-82.5, 0, 915, 610}}, // a wider image: heights match
        {{750, 610}, {600, 1200}, {0, -445, 750, 1500}}, // a taller image: widths match
        {{400, 800}, {1200, 800}, {-400, 0, 1200, 800}}, // a portrait stage
        {{750, 610}, {1500, 1220}, {0, 0, 750, 610}},    // the same proportions
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Splash::encuadre(c.escenario, c.imagen), c.esperado);
}

TEST_F(SplashTest, onTheStageItPreparesTheDeviceAndCoversTheStageWithTheImage)
{
    // The scheduler is not flushed here, so the checks see only what joining the stage does by
    // itself.
    auto* s = new Splash([] { return Splash::Cliente{}; });
    EXPECT_FALSE(fx.device.awake);
    stage->add(s);
    EXPECT_TRUE(fx.device.awake);
    EXPECT_TRUE(fx.softKeyboard.manualPanning());
    EXPECT_TRUE(fx.device.isFullScreen);
    EXPECT_EQ(stage->stageColor(), QColor(0, 0, 0));
    EXPECT_EQ(fx.softKeyboard.listenerCount(), 1);
    EXPECT_EQ(s->imagen()->stageBounds(), Splash::encuadre({750, 610}, Splash::imagenSplash().size()));
}

TEST_F(SplashTest, theHandOverPutsTheClientAboveHidesTheLauncherAndTakesTheHomeAfterTheStart)
{
    auto* s = new Splash([this] {
        ++cargas;
        main = new platform::View("main");
        return Splash::Cliente{main, [this] {
                                   ++inicios;
                                   main->setY(12);
                               }};
    });
    stage->add(s);
    EXPECT_EQ(cargas, 0); // the client loads after the launcher is up
    fx.scheduler.flush();
    EXPECT_EQ(cargas, 1);
    EXPECT_EQ(inicios, 1);
    ASSERT_EQ(s->main(), main);
    EXPECT_EQ(main->parentView(), s->parentView());
    // The client is a sibling directly over the launcher, not a child of it, so hiding the
    // launcher does not hide the client.
    EXPECT_EQ(s->parentView()->childIndex(main), s->parentView()->childIndex(s) + 1);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->baseY(), 12);
}

TEST_F(SplashTest, aClientThatCannotBeLoadedLeavesTheSplashUp)
{
    // A Cliente without a main is how a loader reports failure; there is then no hand-over.
    auto* s = new Splash([] { return Splash::Cliente{}; });
    stage->add(s);
    fx.scheduler.flush();
    EXPECT_TRUE(s->fallo());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->main(), nullptr);
}

TEST_F(SplashTest, aKeyboardFirstReportedAtZeroIsMeasuredEveryHalfSecondAndLiftsHalfASecondLater)
{
    lanzar();
    abrir(0, 420);
    // The polls at 500 and 1000 still find a height of 0. The first check below stands at 1200 +
    // 300 + 499 = 1999, one millisecond before the lift is due, and the second at 2000.
    fx.scheduler.advance(1200);
    fx.softKeyboard.setHeight(400); // known from the poll at 1500
    fx.scheduler.advance(300 + 499);
    EXPECT_EQ(main->y(), 0);
    fx.scheduler.advance(1);
    // Visible bottom (1 - 400 / 800) x 610 = 305; the bottom 420 is covered by 115.
    EXPECT_EQ(main->y(), -115);
}

TEST_F(SplashTest, aFieldAboveTheKeyboardLeavesTheClientAtHome)
{
    lanzar();
    abrir(400, 300);
    fx.scheduler.advance(500);
    EXPECT_EQ(main->y(), 0);
}

TEST_F(SplashTest, withoutAnAreaTheFocusedControlIsKeptVisible)
{
    lanzar();
    auto* campo = new platform::TextField("campo", main);
    campo->setInput(true);
    campo->setSize(200, 20);
    campo->setPos(100, 500);
    stage->setFocusedView(campo);
    ASSERT_EQ(stage->focusedView(), campo);
    // Read before the keyboard opens, because stageBounds() moves with the client. The assert
    // below keeps the case meaningful: a bottom at or above 305 would need no lift.
    const double abajo = campo->stageBounds().bottom();
    ASSERT_GT(abajo, 305);
    fx.softKeyboard.open(400);
    fx.scheduler.advance(500);
    EXPECT_DOUBLE_EQ(main->y(), 305 - abajo);
    EXPECT_DOUBLE_EQ(campo->stageBounds().bottom(), 305);
}

TEST_F(SplashTest, aSecondNoticeWhileLiftedKeepsACoveredFieldVisibleAndLetsAnUncoveredOneHome)
{
    lanzar();
    abrir(400, 420);
    fx.scheduler.advance(500);
    ASSERT_EQ(main->y(), -115);
    // The same field, now where the lift put it: it stays lifted.
    fx.softKeyboard.setAreaOfInterest(QRectF(100, 285, 200, 20));
    // With the client at -115, an area bottom of 305 means 305 + 115 = 420 at home, so the lift is
    // again 115. Without adding the lift back, the field would seem uncovered and drop behind the
    // keyboard.
    fx.softKeyboard.open(400);
    fx.scheduler.advance(500);
    EXPECT_EQ(main->y(), -115);
    // Another field, high enough even at home (bottom 200 at home, 85 lifted): home again.
    fx.softKeyboard.setAreaOfInterest(QRectF(100, 65, 200, 20));
    fx.softKeyboard.open(400);
    fx.scheduler.advance(500);
    EXPECT_EQ(main->y(), 0);
}

TEST_F(SplashTest, closingTheKeyboardRestoresTheHomeClearsTheAreaAndStopsPendingLifts)
{
    lanzar();
    abrir(400, 420);
    fx.scheduler.advance(500);
    ASSERT_EQ(main->y(), -115);
    // No time is advanced before the next check: closing puts the client home at once, unlike a
    // lift, which waits.
    fx.softKeyboard.close();
    EXPECT_EQ(main->y(), 0);
    EXPECT_FALSE(fx.softKeyboard.areaOfInterest().has_value());

    abrir(0, 420);
    fx.softKeyboard.close();
    // The keyboard closed while its height was still unknown. A height and a covered area are now
    // supplied, so a poll left running would lift the client within the 5000 ms.
    fx.softKeyboard.setHeight(400);
    fx.softKeyboard.setAreaOfInterest(QRectF(100, 400, 200, 20));
    fx.scheduler.advance(5000);
    EXPECT_EQ(main->y(), 0);
}

TEST_F(SplashTest, anInputLosingTheFocusPutsTheClientBack)
{
    lanzar();
    abrir(400, 420);
    fx.scheduler.advance(500);
    ASSERT_EQ(main->y(), -115);
    // The keyboard itself stays open, so the return home comes from this event alone.
    stage->dispatchEvent(platform::ViewEvent(platform::ViewEvents::SOFT_KEYBOARD_DEACTIVATE, nullptr, false));
    EXPECT_EQ(main->y(), 0);
}
