/*
 * Loads images by address through QtImageLoader, on top of a real QtHttp and a loopback server,
 * and checks the QImage handed to the callback. Pictures are generated in memory, served from a
 * route, fetched and decoded again. The number of requests the server received tells whether the
 * cache or a shared request did its work. Failure is reported as a null image and not as silence,
 * so tests must tell a null image from no answer at all.
 */
#include "LoopbackHttpServer.h"
#include "ManualScheduler.h"
#include "SpinUntil.h"
#include "platform/ImageDecoding.h"
#include "platform/QtHttp.h"
#include "platform/QtImageLoader.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

using testkit::LoopbackHttpServer;

namespace {

// Encodes a plain red picture of the given size. The fill matters because a new QImage holds
// uninitialised pixels.
QByteArray png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ImageLoaderTest : public ::testing::Test {
protected:
    // The optional keeps two outcomes apart: empty means that no callback came before the spin
    // gave up, while a null QImage inside it means that the load failed.
    std::optional<QImage> load(const QUrl& url)
    {
        std::optional<QImage> got;
        images.load(url, [&](const QImage& image) { got = image; });
        testkit::spinUntil([&] {
            scheduler.flush();
            return got.has_value();
        });
        return got;
    }

    // The order follows the dependencies: images uses http and the scheduler, http uses the
    // scheduler. Destruction runs the other way round.
    testkit::ManualScheduler scheduler;
    platform::QtHttp http{scheduler};
    platform::QtImageLoader images{http, scheduler};
    LoopbackHttpServer server;
};

TEST_F(ImageLoaderTest, aPngFromLoopbackDecodesAndIsCached)
{
    server.route("/foto.png", {200, png(50, 40), "image/png"});
    const auto first = load(server.url("/foto.png"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(50, 40));
    const auto again = load(server.url("/foto.png"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), QSize(50, 40));
    // Two loads but one request: the second answer came from the cache.
    EXPECT_EQ(server.received().size(), 1);
}

TEST_F(ImageLoaderTest, loadsOfOneAddressInFlightShareOneRequest)
{
    server.route("/foto.png", {200, png(8, 8), "image/png"});
    // The weights make a wrong caller visible. Each live caller adds 1 for a real image and 0 for
    // a null one, and the caller whose owner is gone would add 100, so only 2 means that exactly
    // the right callbacks ran.
    int answers = 0;
    auto gone = std::make_unique<QObject>();
    images.load(server.url("/foto.png"), [&](const QImage& i) { answers += i.isNull() ? 0 : 1; });
    images.load(
        server.url("/foto.png"), [&](const QImage&) { answers += 100; }, gone.get());
    images.load(server.url("/foto.png"), [&](const QImage& i) { answers += i.isNull() ? 0 : 1; });
    gone.reset();
    ASSERT_TRUE(testkit::spinUntil([&] { return answers >= 2; }));
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server.received().size(), 1);
}

TEST_F(ImageLoaderTest, failuresGiveANullImage)
{
    // One pixel too wide and only one pixel high, so it is the single dimension and not the total
    // size that makes this picture fail.
    server.route("/huge.png", {200, png(platform::limits::IMAGE_MAX_DIMENSION + 1, 1), "image/png"});
    server.route("/junk.png", {200, "not a picture", "image/png"});
    server.route("/missing.png", {404, ""});
    for (const QUrl& url : {QUrl("http://example.com/foto.png"), server.url("/huge.png"),
                            server.url("/junk.png"), server.url("/missing.png")}) {
        const auto got = load(url);
        ASSERT_TRUE(got) << url.toString().toStdString();
        EXPECT_TRUE(got->isNull()) << url.toString().toStdString();
    }
    EXPECT_EQ(server.received().size(), 3); // the remote http address was never asked
}

TEST(ImageDecoding, checksTheHeaderSizeBeforeDecoding)
{
    using platform::limits::IMAGE_MAX_DIMENSION;
    // The limit itself is still accepted. The next check puts the excess in the height, where the
    // loader test above puts it in the width.
    EXPECT_FALSE(platform::decodeImage(png(IMAGE_MAX_DIMENSION, 2)).isNull());
    EXPECT_TRUE(platform::decodeImage(png(2, IMAGE_MAX_DIMENSION + 1)).isNull());
    EXPECT_TRUE(platform::decodeImage({}).isNull());
}

} // namespace
