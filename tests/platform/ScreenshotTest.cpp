#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/CardArt.h"
#include "platform/DisplayConstants.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QTemporaryDir>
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

TEST_F(Screenshot, AWiderWindowLetterboxesTheStage)
{
    const QImage exact = stage().renderWindow(); // the design size: no bars at all
    EXPECT_GT(testkit::fractionOf(exact, tableGreen), 0.99);
    stage().resize(1000, 610);
    const QImage img = stage().renderWindow();
    ASSERT_EQ(img.size(), QSize(1000, 610));
    auto black = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) == 0; };
    EXPECT_GT(testkit::fractionOf(img, black, QRect(0, 0, 120, 610)), 0.99);
    EXPECT_GT(testkit::fractionOf(img, black, QRect(880, 0, 120, 610)), 0.99);
    EXPECT_GT(testkit::fractionOf(img, tableGreen, QRect(130, 0, 740, 610)), 0.99);

    stage().resize(375, 610); // narrower: bars above and below, the stage at half size
    const QImage tall = stage().renderWindow();
    EXPECT_GT(testkit::fractionOf(tall, black, QRect(0, 0, 375, 140)), 0.99);
    EXPECT_GT(testkit::fractionOf(tall, tableGreen, QRect(0, 160, 375, 290)), 0.99);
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
    EXPECT_FALSE(CardArt::hasFace(D::Spanish, "1", "J"));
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
    EXPECT_EQ(assets().create("NoSuchView"), nullptr);
    assets().registerView("Marco", [] { return new View("marco"); });
    std::unique_ptr<View> v(assets().create("Marco"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->name(), "marco");
    EXPECT_EQ(assets().createAs<TextField>("Marco"), nullptr); // wrong kind: nothing, no leak
}

} // namespace
