/*
 * Tests two kinds of scroll bar and a scrolled text area. The first bar works in content pixels:
 * it is told the visible and total heights and raises an event with the offset wanted. The second
 * takes its measures from the views it is given, reports a fraction from 0 to 1 and moves the
 * content itself. Both answer a held press frame by frame, which is why tests step frames or time
 * by hand before they look at the result.
 */
#include "UI/botones/BotonSimple.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "UI/scroll/OurScrollBar.h"
#include "UI/scroll/VerticalScrollbar.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"
#include "event/NumberEvent.h"
#include "platform/TextField.h"

#include <cmath>
#include <limits>

namespace E = platform::ViewEvents;

class BarraChat : public WidgetsFixture {
protected:
    OurScrollBar* barra = nullptr;
    QList<double> pedidos;
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        barra = enPantalla(new OurScrollBar("barra", 230)); // arrows of 15: a track of 200
        barra->setPos(300, 100);
        barra->addEventListener(
            OurScrollBar::SCROLL_TO, nullptr,
            [this](const platform::Event& e) { pedidos << e.as<NumberEvent>()->qty; },
            platform::Hold::Strong);
        // 200 visible of 1000 puts the farthest offset at 800 and makes the thumb 200 x 200 / 1000
        // = 40 high. Setting the heights raises no event, so pedidos starts each test empty.
        barra->wrapperHeight(200);
        barra->contentHeight(1000);
    }
    void abajo() { testkit::click(barra->down()); }
};

TEST_F(BarraChat, eachArrowClickMovesOneVisibleHeightUpToTheEnd)
{
    EXPECT_TRUE(barra->isVisible());
    EXPECT_DOUBLE_EQ(barra->thumb()->contentRect().height(), 40);
    for (int i = 0; i < 5; ++i)
        abajo();
    EXPECT_EQ(pedidos, (QList<double>{200, 400, 600, 800}));
    EXPECT_NEAR(barra->offset(), 800, 1e-9);
    testkit::click(barra->up());
    EXPECT_EQ(pedidos.last(), 600);
}

TEST_F(BarraChat, scrollingToInfinityGoesToTheEnd)
{
    barra->scrollTo(std::numeric_limits<double>::infinity());
    EXPECT_EQ(pedidos, QList<double>{800});
    EXPECT_TRUE(barra->isMaxed());
    // Not a number counts as the top; no ordering comparison holds for it, so ordinary clamping
    // alone could let it through to the thumb.
    barra->scrollTo(std::nan(""));
    EXPECT_EQ(pedidos.last(), 0);
}

TEST_F(BarraChat, aMoveOfATenthOfAPixelOrLessRaisesNothing)
{
    barra->scrollTo(200);
    barra->scrollTo(200.4); // the thumb would move 0.08 pixels
    // Held to 0, which is a move from 200 and raises an event; the next call finds the bar already
    // there.
    barra->scrollTo(-5);
    barra->scrollTo(0);
    EXPECT_EQ(pedidos, (QList<double>{200, 0}));
}

TEST_F(BarraChat, contentGrowingKeepsTheOffsetWithoutAnEvent)
{
    barra->scrollTo(300);
    pedidos.clear();
    const double thumbAntes = barra->thumb()->y();
    // The same 300 is a smaller share of 1100: the thumb's distance from the track's top drops
    // from 60 to about 54.5.
    barra->contentHeight(1100);
    EXPECT_NEAR(barra->offset(), 300, 1e-9);
    EXPECT_LT(barra->thumb()->y(), thumbAntes);
    EXPECT_NEAR(barra->thumb()->contentRect().height(), 200 / 5.5, 1e-9);
    EXPECT_TRUE(pedidos.isEmpty());
}

TEST_F(BarraChat, aReaderAtTheBottomKeepsFollowingNewLines)
{
    barra->scrollTo(800);
    barra->contentHeight(1020);
    // The offset stays at 800 though the end is now 820, so the thumb stops (820 - 800) x 200 /
    // 1020 = 3.92 short of the track's end. That still counts as the end; the gap of about 65 left
    // from 500 in 1040 does not.
    EXPECT_NEAR(200 - (barra->thumb()->y() - 15 + barra->thumb()->contentRect().height()), 3.92, 0.01);
    EXPECT_TRUE(barra->isMaxed());
    barra->scrollTo(500);
    barra->contentHeight(1040);
    EXPECT_FALSE(barra->isMaxed());
}

TEST_F(BarraChat, contentThatFitsHidesTheBar)
{
    barra->contentHeight(200);
    EXPECT_FALSE(barra->isVisible());
    barra->contentHeight(150);
    EXPECT_FALSE(barra->isVisible());
    barra->scrollTo(50);
    EXPECT_TRUE(pedidos.isEmpty());
}

TEST_F(BarraChat, holdingTheTrackCentresTheThumbOnThePointerEachFrame)
{
    platform::View* pista = barra->track();
    const QPointF enPista = pista->localToStage(QPointF(7, 150));
    // The press only takes hold; the move and its event come with the next frame.
    stage().pointer().press(enPista);
    EXPECT_TRUE(barra->grabbed());
    EXPECT_TRUE(pedidos.isEmpty());
    frames(1);
    EXPECT_EQ(pedidos, QList<double>{650}); // (150 - 20) x 1000 / 200
    // 5 is less than half the thumb's 40, so centring would put it above the track; it is held at
    // the top.
    stage().pointer().move(pista->localToStage(QPointF(7, 5)), true);
    frames(1);
    EXPECT_EQ(pedidos.last(), 0);
    // Released far from the bar: letting go must end the hold wherever the pointer is, or the
    // frames below would go on scrolling.
    stage().pointer().release(QPointF(700, 600));
    EXPECT_FALSE(barra->grabbed());
    const int antes = int(pedidos.size());
    stage().pointer().move(enPista);
    frames(5);
    EXPECT_EQ(pedidos.size(), antes);
}

TEST_F(BarraChat, aLongContentKeepsTheShortestThumbAndItsTravelSpansTheWholeContent)
{
    // Track 200: the content's share would be 0.4 px.
    barra->contentHeight(100000);
    // With the thumb held at its minimum, its position can no longer be offset x 200 / content:
    // the travel is 200 less the thumb, 180, and spans offsets 0 to 99800. Half of that, 49900,
    // gives 90.
    EXPECT_DOUBLE_EQ(barra->thumb()->contentRect().height(), OurScrollBar::ALTO_MIN_THUMB);
    barra->scrollTo(std::numeric_limits<double>::infinity());
    EXPECT_EQ(pedidos.last(), 99800);
    EXPECT_NEAR(barra->thumb()->y() - 15 + OurScrollBar::ALTO_MIN_THUMB, 200, 1e-9);
    EXPECT_TRUE(barra->isMaxed());
    barra->scrollTo(49900);
    EXPECT_NEAR(barra->thumb()->y() - 15, 90, 1e-9); // halfway along the 180 px of travel
    EXPECT_NEAR(barra->offset(), 49900, 1e-6);
    // Growing or shrinking keeps the offset in pixels, also back where the share is long enough.
    pedidos.clear();
    barra->contentHeight(150000);
    EXPECT_NEAR(barra->offset(), 49900, 1e-6);
    barra->contentHeight(51000);
    EXPECT_NEAR(barra->offset(), 49900, 1e-6);
    barra->contentHeight(1000);
    EXPECT_NEAR(barra->offset(), 800, 1e-6); // held to the shorter content
    EXPECT_DOUBLE_EQ(barra->thumb()->contentRect().height(), 40);
    EXPECT_TRUE(pedidos.isEmpty());
}

TEST_F(BarraChat, degenerateHeightsDivideByNothing)
{
    // Shorter than its two arrows of 15, so nothing is left for a track, and the zero heights make
    // the visible share 0 / 0.
    auto* b = enPantalla(new OurScrollBar("plana", 10));
    b->wrapperHeight(0);
    b->contentHeight(0);
    b->scrollTo(40);
    EXPECT_FALSE(b->isVisible());
    EXPECT_DOUBLE_EQ(b->offset(), 0);
    b->wrapperHeight(10);
    b->contentHeight(100);
    b->scrollTo(50);
    EXPECT_TRUE(std::isfinite(b->thumb()->y()));
}

TEST_F(BarraChat, heightPlacesTheTrackAndTheDownArrow)
{
    barra->setHeight(330);
    EXPECT_DOUBLE_EQ(barra->height(), 330);
    EXPECT_DOUBLE_EQ(barra->track()->y(), 15);
    EXPECT_DOUBLE_EQ(barra->down()->y(), 330);
    EXPECT_DOUBLE_EQ(barra->track()->contentRect().height(), 300);
    EXPECT_NEAR(barra->thumb()->contentRect().height(), 60, 1e-9);
}

TEST(ContenedorTextAreaTest, scrollYCountsLinesOfTheFormatSize)
{
    ContenedorTextArea area("chat", {200, 60});
    QStringList lineas;
    for (int i = 1; i <= 30; ++i)
        lineas << QString("linea %1").arg(i);
    area.setText(lineas.join('\n'));
    area.scrollY(30);
    EXPECT_EQ(area.campoTexto()->scrollV(), 4);
    area.scrollY(0);
    EXPECT_EQ(area.campoTexto()->scrollV(), 1);
    area.scrollToBottom();
    EXPECT_EQ(area.campoTexto()->scrollV(), area.campoTexto()->maxScrollV());
    // length() includes the line breaks, while getLineLength() leaves them out and counts lines
    // from 0.
    EXPECT_EQ(area.length(), lineas.join('\n').size());
    EXPECT_EQ(area.getLineLength(0), QString("linea 1").size());
    EXPECT_GT(area.textHeight(), 60);
}

// A scrolled text shows whole lines only: nothing of the line above in the top margin, nothing of
// a cut line at the bottom.
class TextoDesplazado : public WidgetsFixture {};

TEST_F(TextoDesplazado, showsWholeLinesInsideTheMargins)
{
    auto* area = enPantalla(new ContenedorTextArea("chat", {200, 60}));
    area->setPos(100, 100);
    // Accented capitals and descenders put ink near the top and bottom of each line, where a badly
    // cut line would show.
    QStringList lineas;
    for (int i = 1; i <= 30; ++i)
        lineas << QString("Ágjpqy %1 Él").arg(i);
    area->setText(lineas.join('\n'));
    const double alto = area->textHeight() / 30;
    const double margen = 2;
    // Room for three lines and a half.
    area->setHeight(2 * margen + 3.5 * alto);
    const QColor fondo = stage().stageColor();
    // Counts the pixels between two heights that differ from the stage colour. Rounding inwards
    // takes only rows wholly inside the band, since a line's height need not be a whole number.
    auto texto = [&](const QImage& img, double y0, double y1) {
        int n = 0;
        for (int y = int(std::ceil(y0)); y < int(std::floor(y1)); ++y)
            for (int x = 100; x < 300; ++x)
                n += img.pixelColor(x, y) != fondo;
        return n;
    };
    const double arriba = 100 + margen, abajo = 100 + margen + 3 * alto;
    const double fin = 100 + 2 * margen + 3.5 * alto;
    for (int linea : {1, 4, 9}) {
        SCOPED_TRACE(linea);
        area->campoTexto()->setScrollV(linea);
        const QImage img = stage().renderToImage();
        EXPECT_EQ(texto(img, 100, arriba), 0);          // the top margin
        EXPECT_GT(texto(img, arriba, abajo), 200);      // three whole lines
        // Leaves half a pixel of slack under the third line and goes 3 past the area's lower edge
        // to catch text spilling out.
        EXPECT_EQ(texto(img, abajo + 0.5, fin + 3), 0); // no part of the fourth
    }
}

class Desplazador : public WidgetsFixture {
protected:
    platform::View* raiz = nullptr;
    platform::View *thumb = nullptr, *track = nullptr, *ventana = nullptr, *contenido = nullptr;
    BotonSimple *arriba = nullptr, *abajo = nullptr;
    std::unique_ptr<VerticalScrollbar> barra;
    QStringList eventos;
    platform::View* caja(const QString& nombre, const QRectF& r)
    {
        auto* v = new platform::View(nombre, raiz);
        v->setPos(r.topLeft());
        // Draws nothing; the painter's rectangle is what gives the view a size for the bar to
        // measure.
        v->setPainter(QRectF(QPointF(0, 0), r.size()), [](QPainter&) {});
        return v;
    }
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        raiz = enPantalla(new platform::View("lista"));
        raiz->setPos(50, 50);
        // Window 300 and content 1300 leave 1000 to scroll; track 300 and thumb 60 leave 240 of
        // travel. All four start at y 20.
        ventana = caja("ventana", {0, 20, 200, 300});
        contenido = caja("contenido", {0, 20, 200, 1300});
        track = caja("track", {210, 20, 12, 300});
        thumb = caja("thumb", {210, 20, 12, 60});
        arriba = new BotonSimple(
            "arriba", QRectF(0, 0, 12, 12), "prueba", [](QPainter&, const QRectF&, VisualBoton) {}, raiz);
        arriba->setPos(210, 0);
        abajo = new BotonSimple(
            "abajo", QRectF(0, 0, 12, 12), "prueba", [](QPainter&, const QRectF&, VisualBoton) {}, raiz);
        abajo->setPos(210, 330);
        // Made after the views are placed, because it reads their positions and sizes when
        // constructed.
        barra =
            std::make_unique<VerticalScrollbar>(&stage(), thumb, track, ventana, contenido, arriba, abajo);
        for (const char* tipo :
             {VerticalScrollbar::PRESSED, VerticalScrollbar::SCROLLING, VerticalScrollbar::RELEASED})
            barra->addEventListener(
                tipo, nullptr, [this, tipo](const platform::Event&) { eventos << tipo; },
                platform::Hold::Strong);
    }
    void TearDown() override
    {
        // The bar was given raw pointers to the stage and the views, so it goes before the fixture
        // is taken down.
        barra.reset();
        WidgetsFixture::TearDown();
    }
    void rueda(int delta) { stage().pointer().wheel(QPointF(100, 100), delta); }
};

TEST_F(Desplazador, itsMeasuresComeFromTheViewsAtConstruction)
{
    EXPECT_DOUBLE_EQ(barra->topLimit(), 20);
    EXPECT_DOUBLE_EQ(barra->thumbRange(), 240);
    EXPECT_DOUBLE_EQ(barra->bottomLimit(), 260);
    EXPECT_DOUBLE_EQ(barra->contentRange(), 1000);
}

TEST_F(Desplazador, aHeldArrowStepsEveryFrameUpToTheEnd)
{
    testkit::press(abajo);
    QList<double> fracciones;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        fracciones << std::round(barra->scrollPercent() * 100) / 100;
    }
    // The seventh step would be 1.05 and is held to 1; frames spent at the end still raise
    // scrolling, which makes 10 in all.
    EXPECT_EQ(fracciones, (QList<double>{0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(thumb->y(), 260);
    stage().pointer().release(QPointF(600, 600));
    frames(3);
    EXPECT_EQ(eventos.count("pressed"), 1);
    EXPECT_EQ(eventos.count("scrolling"), 10);
    EXPECT_EQ(eventos.count("released"), 1);
    EXPECT_EQ(eventos.last(), "released");
    advance(500);
    EXPECT_DOUBLE_EQ(contenido->y(), 20 - 1000);
}

TEST_F(Desplazador, theWheelScrollsUpForAPositiveDelta)
{
    // Each unit of delta is worth 0.05, so -3 moves down 0.15; the later +100 is held to the top
    // and still raises the fourth event.
    rueda(-3);
    EXPECT_NEAR(barra->scrollPercent(), 0.15, 1e-9);
    rueda(-3);
    rueda(3);
    EXPECT_NEAR(barra->scrollPercent(), 0.15, 1e-9);
    rueda(100);
    EXPECT_DOUBLE_EQ(barra->scrollPercent(), 0);
    EXPECT_EQ(eventos, (QStringList{"scrolling", "scrolling", "scrolling", "scrolling"}));
    barra->setWheelEnabled(false);
    rueda(-3);
    EXPECT_DOUBLE_EQ(barra->scrollPercent(), 0);
}

TEST_F(Desplazador, theWheelMovesTheBarOnlyOverItsWindowTrackThumbOrArrows)
{
    struct Caso {
        const char* donde;
        QPointF punto;
        bool mueve;
    };
    // The last point lies over the content, which reaches from 70 to 1370 on the stage, but below
    // the window's end at 370: content outside the window does not count.
    const Caso casos[] = {
        {"window", testkit::centreOf(ventana), true}, {"track", testkit::centreOf(track), true},
        {"arrow", testkit::centreOf(abajo), true},    {"left of the window", QPointF(40, 200), false},
        {"below the list", QPointF(150, 500), false},
    };
    for (const Caso& c : casos) {
        barra->reset();
        stage().pointer().wheel(c.punto, -3);
        EXPECT_EQ(barra->scrollPercent() > 0, c.mueve) << c.donde;
    }
}

TEST_F(Desplazador, draggingTheThumbReportsItsShareOfTheRange)
{
    const QPointF desde = testkit::centreOf(thumb);
    // 60 of the 240 of travel is 0.25, and a quarter of 1000 moves the content by 250. Three steps
    // make three events.
    testkit::dragTo(thumb, desde + QPointF(0, 60), 3);
    EXPECT_NEAR(barra->scrollPercent(), 0.25, 1e-9);
    EXPECT_EQ(eventos.first(), "pressed");
    EXPECT_EQ(eventos.count("scrolling"), 3);
    EXPECT_EQ(eventos.last(), "released");
    advance(500);
    EXPECT_NEAR(contenido->y(), 20 - 250, 1e-9);
    testkit::dragTo(thumb, desde + QPointF(0, 900), 2);
    EXPECT_DOUBLE_EQ(thumb->y(), 260);
    EXPECT_DOUBLE_EQ(barra->scrollPercent(), 1);
    // Puts the content back at once; the scroll above was given 500 ms before its place was
    // checked.
    barra->reset();
    EXPECT_DOUBLE_EQ(thumb->y(), 20);
    EXPECT_DOUBLE_EQ(contenido->y(), 20);
    EXPECT_DOUBLE_EQ(barra->scrollPercent(), 0);
}

TEST_F(Desplazador, aDimmedBarIgnoresPressesButFollowsTheWheel)
{
    barra->setVisible(false);
    EXPECT_DOUBLE_EQ(thumb->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(track->alpha(), 0.5);
    EXPECT_TRUE(track->isVisible());
    testkit::press(thumb);
    testkit::release(thumb);
    testkit::press(abajo);
    frames(2);
    testkit::release(abajo);
    EXPECT_TRUE(eventos.isEmpty());
    rueda(-3);
    EXPECT_NEAR(barra->scrollPercent(), 0.15, 1e-9);
    barra->setVisible(true);
    EXPECT_DOUBLE_EQ(thumb->alpha(), 1);
}

TEST_F(Desplazador, withoutContentOnlyTheThumbMoves)
{
    VerticalScrollbar sola(&stage(), thumb, track);
    EXPECT_DOUBLE_EQ(sola.contentRange(), 0);
    stage().pointer().wheel(testkit::centreOf(track), -6);
    EXPECT_NEAR(sola.scrollPercent(), 0.3, 1e-9);
    EXPECT_NEAR(thumb->y(), 20 + 0.3 * 240, 1e-9);
}

TEST_F(Desplazador, aTrackNoTallerThanItsThumbReportsNoFraction)
{
    // The thumb is its own track, so the range is 0 and working out a fraction would divide by it.
    VerticalScrollbar plana(&stage(), thumb, thumb);
    EXPECT_DOUBLE_EQ(plana.thumbRange(), 0);
    const QPointF desde = testkit::centreOf(thumb);
    testkit::dragTo(thumb, desde + QPointF(0, 50), 2);
    EXPECT_DOUBLE_EQ(plana.scrollPercent(), 0);
}

TEST_F(Desplazador, aThumbTallerThanItsTrackStaysAtTheTop)
{
    // At x 240 it is clear of the fixture bar's track and window, so the wheel reaches only
    // barraCorta. Its range would be 40 - 60 = -20 and is held to 0.
    auto* corta = caja("corta", {240, 20, 12, 40});
    VerticalScrollbar barraCorta(&stage(), thumb, corta);
    EXPECT_DOUBLE_EQ(barraCorta.thumbRange(), 0);
    stage().pointer().wheel(testkit::centreOf(corta), -6);
    EXPECT_DOUBLE_EQ(thumb->y(), corta->y());
}
