/*
 * Exercises the desktop implementations of the platform services: ads, social network, host page,
 * device facts and soft keyboard. The ad and social fixtures hand their service a scheduler that
 * the test drives, so a request leaves its answer pending until flush() or advance() lets it
 * through. Answers land in locals or in a list of notices, where both content and order are
 * compared. The host page, device and keyboard tests use no scheduler and check the result
 * straight after the call.
 */
#include "ManualScheduler.h"
#include "platform/DesktopAds.h"
#include "platform/DesktopHostPage.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/DesktopSoftKeyboard.h"
#include "platform/Limits.h"
#include "platform/QtDeviceFacts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::Ads;
using platform::SocialLogin;
using Kind = platform::Ads::Kind;
using Status = platform::Ads::Status;

// Turns a notice into one string, so that a whole sequence can be checked with a single list
// comparison. Both tables are indexed by the enum's integer value, so their order has to follow
// the declarations of Kind and Status. The amount is appended when it isn't zero: 5 gives "video
// rewarded 5", while zero leaves "video closed".
QString noticeText(const Ads::Notice& n)
{
    static const char* kinds[] = {"interstitial", "video"};
    static const char* statuses[] = {"loaded", "failed", "shown", "closed", "rewarded"};
    return QStringLiteral("%1 %2%3").arg(kinds[int(n.kind)], statuses[int(n.status)],
                                         n.amount ? QStringLiteral(" %1").arg(n.amount) : QString());
}

class DesktopAdsTest : public ::testing::Test {
protected:
    // Declared before the ads object, which is constructed from it; members are built in this
    // order and destroyed in the reverse one.
    testkit::ManualScheduler scheduler;
    platform::DesktopAds ads{scheduler};
    QStringList notices;
    // Captures the fixture, so notices must be read from the same test object that passed the
    // listener to init().
    Ads::Listener listener = [this](const Ads::Notice& n) { notices << noticeText(n); };
};

// An empty publisher id is refused and leaves the service uninitialized, so a later init() with a
// real id still succeeds. Once that has happened a second init() returns false, even with another
// id.
TEST_F(DesktopAdsTest, startsOnlyWithAPublisherIdAndOnce)
{
    EXPECT_FALSE(ads.init("", listener));
    EXPECT_FALSE(ads.initialized());
    // A load before init() is dropped, not queued: flushing brings no notice, neither loaded nor
    // failed.
    ads.load(Kind::Interstitial, "unit-0");
    scheduler.flush();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(ads.init("pub-1", listener));
    EXPECT_FALSE(ads.init("pub-2", listener));
    EXPECT_TRUE(ads.initialized());
}

// Follows both kinds of ad from load to close. Loading finishes on the scheduler, so ready() stays
// false until the flush, and the two notices arrive in the order of the load calls.
TEST_F(DesktopAdsTest, loadsOnTheNextTickAndShowsThenCloses)
{
    ads.init("pub-1", listener);
    ads.load(Kind::Interstitial, "unit-0");
    ads.load(Kind::RewardedVideo, "unit-1");
    EXPECT_FALSE(ads.ready(Kind::Interstitial));
    scheduler.flush();
    EXPECT_TRUE(ads.ready(Kind::Interstitial));
    EXPECT_TRUE(ads.ready(Kind::RewardedVideo));
    EXPECT_EQ(notices, QStringList({"interstitial loaded", "video loaded"}));

    notices.clear();
    ads.show(Kind::RewardedVideo);
    // Showing uses the ad up at once, before its "shown" notice is delivered. That is what makes a
    // second show() without a new load do nothing.
    EXPECT_FALSE(ads.ready(Kind::RewardedVideo));
    scheduler.flush();
    EXPECT_EQ(notices, QStringList({"video shown"}));
    scheduler.advance(platform::limits::DESKTOP_AD_SHOW_MS);
    // The reward comes before the close, so a listener that reacts to "closed" already knows about
    // it. The interstitial below goes through the same steps with no reward.
    EXPECT_EQ(notices,
              QStringList({"video shown",
                           QStringLiteral("video rewarded %1").arg(platform::limits::DESKTOP_AD_REWARD),
                           "video closed"}));

    notices.clear();
    ads.show(Kind::Interstitial);
    ads.show(Kind::Interstitial); // no longer ready: nothing
    scheduler.advance(platform::limits::DESKTOP_AD_SHOW_MS);
    EXPECT_EQ(notices, QStringList({"interstitial shown", "interstitial closed"}));
}

TEST_F(DesktopAdsTest, noNoticeReachesADestroyedOwner)
{
    auto owner = std::make_unique<QObject>();
    ads.init("pub-1", listener, owner.get());
    ads.load(Kind::Interstitial, "unit-0");
    // The owner dies while the load notice is still pending; the delivery has to notice that when
    // it runs, not when it was scheduled.
    owner.reset();
    scheduler.flush();
    EXPECT_TRUE(notices.isEmpty());
}

class DesktopSocialTest : public ::testing::Test {
protected:
    // Writes to the same file name each time, so a second call within a test replaces the earlier
    // profile. The file is closed when f leaves scope, which puts the content on disk before the
    // path is used.
    QString writeProfile(const QJsonObject& profile)
    {
        const QString path = dir.filePath("profile.json");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(profile).toJson());
        return path;
    }
    // Runs one login to its end. The callback must not fire inside the call itself, hence the
    // check before the flush; an empty result means that it never fired.
    std::optional<SocialLogin> login()
    {
        std::optional<SocialLogin> got;
        social.login({"public_profile", "email"}, [&](const SocialLogin& r) { got = r; });
        EXPECT_FALSE(got);
        scheduler.flush();
        return got;
    }
    // Returns the answer to the profile query as an object. The callback writes to a local, so the
    // flush has to happen before this returns. With no answer, or one that is not a JSON object,
    // the result is empty.
    QJsonObject me()
    {
        QByteArray got;
        social.query("/me", {{"fields", "birthday,gender,name,locale,email,friends"}},
                     [&](const QByteArray& json) { got = json; });
        scheduler.flush();
        return QJsonDocument::fromJson(got).object();
    }

    QTemporaryDir dir;
    testkit::ManualScheduler scheduler;
    platform::DesktopSocialNetwork social{scheduler};
};

TEST_F(DesktopSocialTest, withoutAProfileTheLoginFails)
{
    bool ready = false;
    social.init("app-1", [&] { ready = true; });
    EXPECT_TRUE(social.initialized());
    scheduler.flush();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(social.currentToken().isEmpty());
    // Three ways of having no usable profile: no path, a path to a file that does not exist, and a
    // profile without an id. In each case the callback still comes, with Failed and an empty
    // token.
    for (const QString& path : {QString(), dir.filePath("absent.json"), writeProfile({{"name", "No Id"}})}) {
        social.setProfilePath(path);
        const auto result = login();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SocialLogin::Outcome::Failed);
        EXPECT_TRUE(result->token.isEmpty());
    }
    EXPECT_TRUE(me().contains("error"));
}

TEST_F(DesktopSocialTest, aLocalProfileLogsInAndAnswersTheProfileQuery)
{
    social.setProfilePath(
        writeProfile({{"id", "1234"},
                      {"name", "Ana Luz"},
                      {"token", "tok-9"},
                      {"friends", QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "55"}}}}}}}));
    const auto result = login();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SocialLogin::Outcome::Success);
    EXPECT_EQ(result->token, "tok-9");
    EXPECT_EQ(social.currentToken(), "tok-9");
    const QJsonObject profile = me();
    EXPECT_EQ(profile.value("id").toString(), "1234");
    EXPECT_EQ(profile.value("name").toString(), "Ana Luz");
    // The token stays out of the answer although the profile file holds it, while the id is
    // included although the field list in me() does not name it.
    EXPECT_FALSE(profile.contains("token"));
    EXPECT_EQ(profile.value("friends").toObject().value("data").toArray().size(), 1);

    bool shared = false;
    social.share(QUrl("https://apps.example.com/123"), "gané", [&](bool ok) { shared = ok; });
    scheduler.flush();
    EXPECT_TRUE(shared);

    social.logout();
    EXPECT_TRUE(social.currentToken().isEmpty());
    // After the logout the query answers with an error again, even though the profile path is
    // still set.
    EXPECT_TRUE(me().contains("error"));
}

TEST(DesktopHostPage, holdsParametersAndAnswersCallsWithNothing)
{
    platform::DesktopHostPage page({{"servidorWeb", "https://example.com/"}});
    EXPECT_FALSE(page.available());
    EXPECT_EQ(page.parameters().value("servidorWeb"), "https://example.com/");
    EXPECT_EQ(page.call("rankingQuery", {"1"}), "");
    EXPECT_EQ(page.userAgent(), "");

    QString got;
    auto owner = std::make_unique<QObject>();
    page.addCallback(
        "cbRanking", [&](const QString& payload) { got = payload; }, owner.get());
    EXPECT_TRUE(page.invoke("cbRanking", R"({"amigos":[],"global":[]})"));
    EXPECT_EQ(got, R"({"amigos":[],"global":[]})");
    // The callback lives as long as its owner: after this, invoke() reports false for the name,
    // just as for one that was never added.
    owner.reset();
    EXPECT_FALSE(page.invoke("cbRanking", "{}"));
    EXPECT_FALSE(page.invoke("unknown", "{}"));
}

TEST(QtDeviceFacts, answersFromQtAndOpensOnlyWebAddresses)
{
    platform::QtDeviceFacts device;
    EXPECT_FALSE(device.osName().isEmpty());
    EXPECT_TRUE(device.runtimeVersion().startsWith("Qt "));
    EXPECT_EQ(device.language().size(), 2);
    EXPECT_EQ(device.applicationId(), QCoreApplication::applicationName());
    EXPECT_FALSE(device.manufacturer().contains("iOS"));
    EXPECT_FALSE(device.fullScreen());
    for (const char* refused :
         {"javascript:callModal()", "file:///etc/passwd", "mailto:a@b.c", "https:///x", ""})
        EXPECT_FALSE(device.openUrl(QUrl(refused))) << refused;
    EXPECT_TRUE(platform::QtDeviceFacts::openable(QUrl("https://example.com/a")));
    EXPECT_TRUE(platform::QtDeviceFacts::openable(QUrl("http://example.com/a")));
}

// The keyboard keeps the area of interest it is given, and gives it up on nullopt, but its height
// stays 0 and the listener hears nothing, whatever is set.
TEST(DesktopSoftKeyboard, neverShows)
{
    platform::DesktopSoftKeyboard keyboard;
    QObject owner;
    int notices = 0;
    keyboard.addListener(&owner, [&](bool) { ++notices; });
    keyboard.setManualPanning(true);
    EXPECT_EQ(keyboard.height(), 0);
    keyboard.setAreaOfInterest(QRectF(0, 500, 100, 30));
    EXPECT_EQ(keyboard.areaOfInterest(), QRectF(0, 500, 100, 30));
    keyboard.setAreaOfInterest(std::nullopt);
    EXPECT_FALSE(keyboard.areaOfInterest());
    EXPECT_EQ(notices, 0);
}

} // namespace
