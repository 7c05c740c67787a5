/*
 * Checks how a pie splits won and played counts into two coloured wedges, first as numbers, then
 * as path points, then as painted pixels. The pixel tests render the pie and sample it through
 * colorEn, whose result goes to verde or rojo. The last test lays the pie over a box, where it is
 * scaled, masked and turned, so it picks its pixels directly instead of through colorEn.
 */
#include "UI/lobby/PieChart.h"

#include "ServicesFixture.h"
#include "ViewHelpers.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

using PieChartTest = testkit::ServicesFixture;

bool verde(QRgb c)
{
    // The alpha floor matters because a barely covered edge pixel can still report full green.
    return qGreen(c) > 200 && qRed(c) < 60 && qAlpha(c) > 200;
}
bool rojo(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qAlpha(c) > 200;
}

// The colour at `grados` (clockwise from the positive x axis) halfway out on an unturned pie.
QRgb colorEn(const QImage& img, double grados)
{
    const double r = qDegreesToRadians(grados);
    // The disc is 150 units wide with its centre at 75, so a 300-pixel image gives a scale of 2.
    // At 45 degrees the sample is 75 + 28.28 = 103.28 units, pixel 206 on both axes.
    const double escala = img.width() / 150.0;
    return img.pixel(int((75 + 40 * std::cos(r)) * escala), int((75 + 40 * std::sin(r)) * escala));
}

TEST_F(PieChartTest, wedgesAreWholePercentagesThatFillTheDisc)
{
    struct Caso {
        int ganados, jugados, valorGanados, valorPerdidos;
        double fin;
    };
    // Percentages are cut down, not rounded, so 1 of 3 gives 33 and 66, which add up to 99. The
    // angle comes from the exact ratio: 360 / 3 = 120, where 33% would stop at 118.8.
    const Caso casos[] = {
        {3, 4, 75, 25, 270}, {1, 3, 33, 66, 120}, {0, 5, 0, 100, 0},
        {5, 5, 100, 0, 360}, {9, 4, 100, 0, 360}, // more won than played: held at played
        {-2, 4, 0, 100, 0},
    };
    for (const Caso& c : casos) {
        PieChart pie;
        pie.setValores(c.ganados, c.jugados);
        ASSERT_EQ(pie.cunas().size(), 2u) << c.ganados << "/" << c.jugados;
        EXPECT_EQ(pie.cunas()[0].valor, c.valorGanados);
        EXPECT_EQ(pie.cunas()[1].valor, c.valorPerdidos);
        EXPECT_DOUBLE_EQ(pie.cunas()[0].hasta, c.fin);
        EXPECT_DOUBLE_EQ(pie.cunas()[1].desde, c.fin);
        EXPECT_DOUBLE_EQ(pie.cunas()[1].hasta, 360);
        EXPECT_EQ(pie.cunas()[0].color, QColor::fromRgb(0x00FF00));
        EXPECT_EQ(pie.cunas()[1].color, QColor::fromRgb(0xFF0000));
    }
}

TEST_F(PieChartTest, nothingPlayedDrawsNoPie)
{
    for (int jugados : {0, -3}) {
        PieChart pie;
        pie.setValores(2, jugados);
        EXPECT_TRUE(pie.vacio());
    }
}

TEST_F(PieChartTest, aWedgeHasOnePointPerWholeDegree)
{
    const QPainterPath trazo = PieChart::trazoCuna(0, 120);
    // centre, degrees 0..120, closed back to the centre
    EXPECT_EQ(trazo.elementCount(), 1 + 121 + 1);
    EXPECT_NEAR(trazo.elementAt(1).x, 75, 1e-9);
    EXPECT_NEAR(trazo.elementAt(121).x, 75 * std::cos(qDegreesToRadians(120.0)), 1e-9);
    // Both ends drop to the whole degree below.
    EXPECT_EQ(PieChart::trazoCuna(120.5, 121.2).elementCount(), 1 + 2 + 1); // 120 and 121
}

TEST_F(PieChartTest, theWedgesShowInTheirColours)
{
    PieChart pie;
    pie.setValores(3, 4);
    const QImage img = testkit::render(&pie, 1.0, 2.0);
    ASSERT_EQ(img.width(), 300);
    // Three of four won puts the border at 270 degrees, so 45 and 250 are green and 300 is red.
    EXPECT_TRUE(verde(colorEn(img, 45)));
    EXPECT_TRUE(verde(colorEn(img, 250)));
    EXPECT_TRUE(rojo(colorEn(img, 300)));

    pie.setValores(0, 5);
    const QImage todoRojo = testkit::render(&pie);
    for (double g : {10.0, 90.0, 180.0, 350.0})
        EXPECT_TRUE(rojo(colorEn(todoRojo, g))) << g;
}

TEST_F(PieChartTest, laidOverABoxItIsScaledMaskedAndTurned)
{
    platform::View panel;
    auto* mascara = new platform::View("mascaraPieChart", &panel);
    mascara->setPainter(QRectF(-30, -30, 60, 60),
                        [](QPainter& p) { p.fillRect(QRectF(-30, -30, 60, 60), Qt::black); });
    mascara->setPos(100, 50);
    auto* pie = new PieChart(&panel);
    pie->setValores(1, 2);
    pie->ajustarA(mascara);
    EXPECT_EQ(pie->pos(), QPointF(100, 50));
    EXPECT_DOUBLE_EQ(pie->scaleX(), 60.0 / 150);
    EXPECT_DOUBLE_EQ(pie->rotationDeg(), 90);
    EXPECT_TRUE(pie->hasMask());
    // Turned: the won half (0..180 degrees, the lower half unturned) now lies on the left.
    const QImage img = testkit::render(pie);
    // A quarter turn clockwise carries degrees 0..180 to 90..270, and y grows downwards, so green
    // is left of the middle.
    EXPECT_TRUE(verde(img.pixel(img.width() / 4, img.height() / 2)));
    EXPECT_TRUE(rojo(img.pixel(img.width() * 3 / 4, img.height() / 2)));
}

} // namespace
