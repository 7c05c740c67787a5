#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/CardArt.h"
#include "platform/DisplayConstants.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

bool nearWhite(QRgb c)
{
    return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230;
}
bool red(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 90;
}
bool gold(QRgb c)
{
    return qRed(c) > 170 && qGreen(c) > 110 && qBlue(c) < 100 && qRed(c) > qBlue(c) + 100;
}
bool blue(QRgb c)
{
    return qBlue(c) > 130 && qRed(c) < 80 && qBlue(c) > qGreen(c) + 40;
}
bool dark(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c) < 200;
}
bool tableGreen(QRgb c)
{
    return QColor(c) == display::stageColor();
}

// Edge energy: how much neighbouring pixels differ (sharper pictures have more of it).
double sharpness(const QImage& src)
{
    const QImage img = src.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x) {
            const int c = img.pixelColor(x, y).red();
            const int lap = 4 * c - img.pixelColor(x - 1, y).red() - img.pixelColor(x + 1, y).red() -
                            img.pixelColor(x, y - 1).red() - img.pixelColor(x, y + 1).red();
            sum += double(lap) * lap;
        }
    return sum / (img.width() * img.height());
}

class Screenshot : public testkit::ServicesFixture {
protected:
    View* card(const QString& art, double x, double y, QSizeF size = {65, 100})
    {
        auto* v = new View(art);
        v->setArt(art, QRectF(QPointF(0, 0), size));
        v->setPos(x, y);
        stage().add(v, Layer::Cards);
        return v;
    }
};

TEST_F(Screenshot, TheStageRendersCardsOfEveryDeckAndTextToAPng)
{
    card(CardArt::faceName(CardArt::Deck::French, "7", "C"), 20, 20);
    card(CardArt::faceName(CardArt::Deck::Spanish, "1", "O"), 120, 20);
    card(CardArt::faceName(CardArt::Deck::Tiles, "7", "T"), 220, 20, {55, 106});
    card(CardArt::backName(CardArt::Deck::French), 320, 20);
    auto* label = new TextField("etiqueta");
    label->setSize(200, 40);
    label->setBackground(Qt::white);
    label->setFontSize(24);
    label->setHtmlText("<b>Buraco</b> 1250");
    label->setPos(20, 200);
    stage().add(label, Layer::Windows);

    QTemporaryDir dir;
    const QString file = dir.filePath("stage.png");
    ASSERT_TRUE(stage().savePng(file));
    QImage img(file);
    if (qEnvironmentVariableIsSet("CARDCLIENT_KEEP_SCREENSHOT"))
        img.save(qEnvironmentVariable("CARDCLIENT_KEEP_SCREENSHOT"));
    ASSERT_EQ(img.size(), QSize(750, 610));

    // Seven of hearts: a white card with red pips and nothing dark.
    const QRect hearts(24, 24, 57, 92);
    EXPECT_GT(testkit::fractionOf(img, nearWhite, hearts), 0.6);
    EXPECT_GT(testkit::fractionOf(img, red, hearts), 0.06);
    EXPECT_LT(testkit::fractionOf(img, dark, hearts), 0.01);
    // Ace of oros: a large gold coin.
    EXPECT_GT(testkit::fractionOf(img, gold, QRect(124, 24, 57, 92)), 0.1);
    // A blue seven tile on a cream face.
    const QRect tile(224, 24, 47, 95);
    EXPECT_GT(testkit::fractionOf(img, blue, tile), 0.05);
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > 220 && qGreen(c) > 210 && qBlue(c) > 180; }, tile),
              0.5);
    // The red back.
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > qGreen(c) + 60; }, QRect(330, 30, 45, 80)),
              0.5);
    // Dark text on its light box.
    const QRect text(20, 200, 200, 40);
    EXPECT_GT(testkit::fractionOf(img, dark, text), 0.04);
    EXPECT_GT(testkit::fractionOf(img, nearWhite, text), 0.6);
    // The rest is the table.
    EXPECT_GT(testkit::fractionOf(img, tableGreen, QRect(400, 300, 300, 300)), 0.99);
}

TEST_F(Screenshot, TheDesignKeepsItsProportionsAtTheTopCentreOrFitsTheHeight)
{
    const QImage exact = stage().renderWindow(); // the design size: no bars at all
    EXPECT_GT(testkit::fractionOf(exact, tableGreen), 0.99);
    auto black = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) == 0; };
    struct Case {
        Stage::Fit fit;
        QSize window;
        QRect design;       // where the table shows; black elsewhere
        double cutLeft = 0; // design pixels cut at the left side
    };
    const Case cases[] = {
        // Wider: bars on both sides.
        {Stage::Fit::Proportional, {1000, 610}, {125, 0, 750, 610}},
        // Narrower: the design at half size at the top, the bar under it.
        {Stage::Fit::Proportional, {375, 610}, {0, 0, 375, 305}},
        // Taller and wider: the top centre.
        {Stage::Fit::Proportional, {1500, 1500}, {0, 0, 1500, 1220}},
        // Fit to the height: centred across, whole height; a narrow window cuts the sides.
        {Stage::Fit::FitHeight, {1000, 305}, {312, 0, 375, 305}},
        {Stage::Fit::FitHeight, {375, 610}, {0, 0, 375, 610}, 187.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        stage().setFit(c.fit);
        stage().resize(c.window);
        const QImage img = stage().renderWindow();
        ASSERT_EQ(img.size(), c.window);
        const QRect inner = c.design.adjusted(2, 2, -2, -2);
        EXPECT_GT(testkit::fractionOf(img, tableGreen, inner), 0.99);
        const QRect all(QPoint(0, 0), c.window);
        if (c.design.left() > 2) {
            EXPECT_GT(testkit::fractionOf(img, black, QRect(0, 0, c.design.left() - 2, c.window.height())),
                      0.99);
            EXPECT_GT(testkit::fractionOf(
                          img, black, QRect(c.design.right() + 3, 0, c.design.left() - 2, c.window.height())),
                      0.99);
        }
        if (c.design.bottom() + 3 < all.bottom()) {
            EXPECT_GT(testkit::fractionOf(img, black,
                                          QRect(0, c.design.bottom() + 3, c.window.width(),
                                                all.bottom() - c.design.bottom() - 3)),
                      0.99);
        }
        // A point of the design lands where it is drawn.
        const QPointF scene = stage().mapToScene(c.design.topLeft() + QPoint(1, 1));
        EXPECT_NEAR(scene.x(), c.cutLeft, 3);
        EXPECT_NEAR(scene.y(), 0, 3);
    }
    stage().setFit(Stage::Fit::Proportional);

    stage().resize(750, 610);
    EXPECT_GT(testkit::fractionOf(stage().renderWindow(), tableGreen), 0.99);
}

TEST_F(Screenshot, RenderingAtTwiceTheDensityGivesTwiceThePixelsAndSharperArt)
{
    View* c = card(CardArt::faceName(CardArt::Deck::French, "10", "P"), 100, 100);
    const QImage one = testkit::render(c, 1.0, 1.0);
    const QImage two = testkit::render(c, 1.0, 2.0);
    ASSERT_EQ(one.size(), QSize(65, 100));
    ASSERT_EQ(two.size(), QSize(130, 200));
    const QImage upscaled = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(sharpness(two), sharpness(upscaled) * 1.3);

    const QImage stage2 = stage().renderToImage(1.0, 2.0);
    EXPECT_EQ(stage2.size(), QSize(1500, 1220));
    EXPECT_EQ(stage2.devicePixelRatio(), 2.0);
}

// The screenshot takes the window's device pixel ratio: this program runs itself again with the
// platform's scale factor 2, and the case checks the doubled image there.
TEST_F(Screenshot, TheScreenshotHonoursTheWindowsDevicePixelRatio)
{
    const QImage img = stage().screenshot();
    if (qEnvironmentVariableIsSet("CARDCLIENT_DENSITY_CHILD")) {
        EXPECT_EQ(img.size(), QSize(1500, 1220));
        EXPECT_EQ(img.devicePixelRatio(), 2.0);
        return;
    }
    ASSERT_EQ(stage().devicePixelRatioF(), 1.0);
    EXPECT_EQ(img.size(), QSize(750, 610));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert("CARDCLIENT_DENSITY_CHILD", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Screenshot.TheScreenshotHonoursTheWindowsDevicePixelRatio"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST_F(Screenshot, RenderingOneViewLeavesOutWhatIsAroundIt)
{
    View* back = card(CardArt::backName(CardArt::Deck::French), 100, 100);
    View* front = card(CardArt::faceName(CardArt::Deck::French, "1", "C"), 110, 110);
    const QImage img = testkit::render(back);
    // The ace lies over the back on the stage, but the back is rendered alone.
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > qGreen(c) + 60; }, QRect(15, 15, 40, 75)),
              0.6);
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(stage().layer(Layer::Cards)->numChildren(), 2);

    QImage photo(10, 10, QImage::Format_ARGB32);
    photo.fill(Qt::red);
    View thumb;
    thumb.setPicture(photo, QRectF(0, 0, 50, 50));
    const QImage shown = testkit::render(&thumb);
    EXPECT_EQ(shown.size(), QSize(50, 50));
    EXPECT_GT(testkit::fractionOf(shown, red), 0.95);

    View lone;
    lone.setArt(CardArt::faceName(CardArt::Deck::Tiles, "5", "C"), QRectF(0, 0, 55, 106));
    EXPECT_EQ(testkit::render(&lone).size(), QSize(55, 106));
    EXPECT_EQ(lone.scene(), nullptr);
}

// The separate marks (index glyphs, corner pips, pips) of a face within a rectangle: the
// 8-connected groups of ink pixels. Marks that touch count as one.
int marks(const QImage& src, const QRectF& inner, const std::function<bool(QRgb)>& ink)
{
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const QRect r = inner.toAlignedRect().intersected(img.rect());
    std::vector<char> seen(size_t(img.width() * img.height()), 0);
    int groups = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (seen[size_t(y * img.width() + x)] || !ink(img.pixel(x, y)))
                continue;
            ++groups;
            std::vector<QPoint> todo{{x, y}};
            seen[size_t(y * img.width() + x)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!r.contains(q) || seen[size_t(q.y() * img.width() + q.x())] || !ink(img.pixel(q)))
                            continue;
                        seen[size_t(q.y() * img.width() + q.x())] = 1;
                        todo.push_back(q);
                    }
            }
        }
    return groups;
}

// On the crowded number cards no index runs into a pip and no pip touches another, at the sizes
// the table shows them and at twice the density: every mark stands apart.
TEST(CardArtFaces, TheMarksOfTheCrowdedNumberCardsStandApart)
{
    using D = CardArt::Deck;
    auto frenchInk = [](QRgb c) {
        // black or red on the card (the transparent corners outside aside)
        return qAlpha(c) > 200 && (qRed(c) + qGreen(c) + qBlue(c) < 330 || qRed(c) - qGreen(c) > 90);
    };
    auto anyInk = [](QRgb c) {
        return qAlpha(c) > 200 && (qRed(c) < 215 || qGreen(c) < 215 || qBlue(c) < 215);
    };
    struct Case {
        D deck;
        int value;
        int expected; // pips, and both corners (index glyphs and, on French cards, a pip)
    };
    const Case cases[] = {{D::French, 8, 8 + 2 * 2},
                          {D::French, 9, 9 + 2 * 2},
                          {D::French, 10, 10 + 2 * 3},
                          {D::Spanish, 8, 8 + 2},
                          {D::Spanish, 9, 9 + 2}};
    for (const Case& c : cases)
        for (const QString& palo :
             c.deck == D::French ? QStringList{"P", "C", "T", "D"} : QStringList{"O", "C", "E", "B"})
            for (const auto& [width, dpr] :
                 {std::pair{52, 1.0}, {65, 1.0}, {80, 1.0}, {40, 2.0}, {65, 2.0}}) {
                SCOPED_TRACE(testing::Message()
                             << c.value << palo.toStdString() << " " << width << "px x" << dpr);
                const QSize size(width, int(std::lround(width * 100.0 / 65)));
                const QImage img =
                    CardArt::facePixmap(c.deck, QString::number(c.value), palo, size, dpr).toImage();
                const double w = img.width(), h = img.height();
                // Inside the card's edge (French) or inside the Spanish frame line.
                const QRectF inner = c.deck == D::French
                                         ? QRectF(2, 2, w - 4, h - 4)
                                         : QRectF(w * 0.07 + 2, h * 0.05 + 2, w * 0.86 - 4, h * 0.9 - 4);
                // Marks that touch merge (fewer); a thin stem may come apart at a small size (more).
                EXPECT_GE(marks(img, inner, c.deck == D::French ? frenchInk : anyInk), c.expected);
            }
}

TEST(CardArtNames, FacesExistForTheirDecksOnly)
{
    using D = CardArt::Deck;
    EXPECT_TRUE(CardArt::hasFace(D::French, "1", "P"));
    EXPECT_TRUE(CardArt::hasFace(D::French, "13", "D"));
    EXPECT_FALSE(CardArt::hasFace(D::French, "14", "D"));
    EXPECT_FALSE(CardArt::hasFace(D::French, "3", "O"));
    EXPECT_TRUE(CardArt::hasFace(D::French, "2", "J"));
    EXPECT_TRUE(CardArt::hasFace(D::Spanish, "12", "B"));
    EXPECT_TRUE(CardArt::hasFace(D::Spanish, "8", "E"));
    EXPECT_FALSE(CardArt::hasFace(D::Spanish, "13", "O"));
    EXPECT_TRUE(CardArt::hasFace(D::Spanish, "1", "J"));
    EXPECT_TRUE(CardArt::hasFace(D::Tiles, "13", "T"));
    EXPECT_EQ(CardArt::faceName(D::French, "12", "C"), "card/french/12C");
    EXPECT_EQ(CardArt::faceName(D::Tiles, "5", "J"), "tile/0J");
    EXPECT_TRUE(CardArt::facePixmap(D::French, "x", "P", {65, 100}).isNull());
    const QPixmap pm = CardArt::facePixmap(D::Spanish, "7", "C", {35, 55}, 2.0);
    EXPECT_EQ(pm.size(), QSize(70, 110));
    EXPECT_EQ(pm.devicePixelRatio(), 2.0);
}

TEST_F(Screenshot, TheAssetLibraryHoldsTheArtAndUnknownNamesGiveNothing)
{
    EXPECT_TRUE(assets().hasArt("card/spanish/11E"));
    EXPECT_TRUE(assets().hasArt("card/back/blue"));
    EXPECT_EQ(assets().art("card/french/99Z"), nullptr);
    for (const char* colour : {"verde", "azul", "rojo", "gris", "beige"})
        EXPECT_TRUE(assets().hasArt(QStringLiteral("mesa/") + colour)) << colour;
    ASSERT_NE(assets().art("mesa/azul"), nullptr);
    const QImage felt = assets().art("mesa/azul")->pixmap({300, 180}).toImage();
    EXPECT_GT(testkit::fractionOf(
                  felt, [](QRgb c) { return qBlue(c) > qRed(c) + 60; }, QRect(100, 60, 100, 60)),
              0.9);
    EXPECT_EQ(assets().create("NoSuchView"), nullptr);
    assets().registerView("Marco", [] { return new View("marco"); });
    std::unique_ptr<View> v(assets().create("Marco"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->name(), "marco");
    EXPECT_EQ(assets().createAs<TextField>("Marco"), nullptr); // wrong kind: nothing, no leak
}

} // namespace
