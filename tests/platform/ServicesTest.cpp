/*
 * Exercises the registry that hands out platform facilities and the fakes that tests install in
 * it. An accessor returns the installed facility or throws std::logic_error, and reset() brings
 * the throwing state back. The registry is static and outlives a test, so a case that installs the
 * defaults has to reset them, while FakeServices does so when it goes out of scope. Requests are
 * made through Services, as client code makes them, and fake HTTP answers arrive once the test
 * flushes fx.scheduler.
 */
#include "platform/Services.h"

#include "FakeServices.h"
#include "platform/Ads.h"
#include "platform/DeviceFacts.h"
#include "platform/HostPage.h"
#include "platform/Http.h"
#include "platform/ImageLoader.h"
#include "platform/RatePrompt.h"
#include "platform/Scheduler.h"
#include "platform/SocialNetwork.h"
#include "platform/SoftKeyboard.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::Services;

namespace {

TEST(Services, aFacilityNeverInstalledThrowsNamingIt)
{
    // Empties the registry first, so the throws below don't depend on which tests ran earlier in
    // this process.
    Services::reset();
    Services::reset(); // a second reset is harmless
    try {
        Services::sound();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "platform service not installed: Sound");
    }
    EXPECT_THROW(Services::scheduler(), std::logic_error);
    EXPECT_THROW(Services::assets(), std::logic_error);
}

TEST(Services, defaultsInstallEveryFacilityButTheAssets)
{
    Services::installDefaults();
    EXPECT_NO_THROW({
        Services::scheduler();
        Services::sound();
        Services::http();
        Services::images();
        Services::hostPage();
        Services::social();
        Services::ads();
        Services::ratePrompt();
        Services::softKeyboard();
        Services::device();
    });
    Services::installDefaults(); // again: the old set goes first
    Services::reset();
    Services::reset();
    EXPECT_THROW(Services::http(), std::logic_error);
}

TEST(FakeServices, installsTypedFakesAndResetsOnTheWayOut)
{
    {
        testkit::FakeServices fx;
        EXPECT_EQ(&Services::scheduler(), &fx.scheduler);
        EXPECT_EQ(&Services::sound(), &fx.sound);
        EXPECT_EQ(&Services::http(), &fx.http);
        EXPECT_EQ(&Services::images(), &fx.images);
        EXPECT_EQ(&Services::hostPage(), &fx.hostPage);
        EXPECT_EQ(&Services::social(), &fx.social);
        EXPECT_EQ(&Services::ads(), &fx.ads);
        EXPECT_EQ(&Services::ratePrompt(), &fx.ratePrompt);
        EXPECT_EQ(&Services::softKeyboard(), &fx.softKeyboard);
        EXPECT_EQ(&Services::device(), &fx.device);
        // The fakes leave the assets out, just as the defaults do, so this accessor throws even
        // while the set is installed.
        EXPECT_EQ(fx.assets, nullptr);
        EXPECT_THROW(Services::assets(), std::logic_error);
    }
    EXPECT_THROW(Services::scheduler(), std::logic_error);
}

TEST(FakeHttp, answersFromItsTableOnTheNextTickAndHoldsTheRest)
{
    testkit::FakeServices fx;
    fx.http.answerOk("https://a.com/lang/idioma-en.xml?v=1", "<idiomas/>");
    // The trailing star matches by prefix, which is how the post to API/gratis.php gets this
    // error.
    fx.http.answerError("https://a.com/API/*", "HTTP 500", 500);
    QStringList got;
    auto note = [&](const platform::HttpReply& r) { got << (r.ok ? QString(r.body) : r.error); };
    Services::http().get(QUrl("https://a.com/lang/idioma-en.xml?v=1"), note);
    Services::http().post(QUrl("https://a.com/API/gratis.php"), {{"id", "7"}}, note);
    Services::http().get(QUrl("https://a.com/held"), note);
    // The owner dies before the flush, so its answer is dropped: got ends up with two entries,
    // although four requests are recorded and this address is counted twice.
    auto owner = std::make_unique<QObject>();
    Services::http().get(QUrl("https://a.com/lang/idioma-en.xml?v=1"), note, owner.get());
    owner.reset();
    EXPECT_TRUE(got.isEmpty());
    fx.scheduler.flush();
    EXPECT_EQ(got, QStringList({"<idiomas/>", "HTTP 500"}));
    // Only the address with no table entry stays pending; the request whose owner died doesn't
    // count.
    EXPECT_EQ(fx.http.pendingCount(), 1);
    // A held request is answered inside reply(), with no further flush.
    EXPECT_TRUE(fx.http.reply("https://a.com/held", testkit::FakeHttp::ok("late")));
    EXPECT_EQ(got.last(), "late");
    ASSERT_EQ(fx.http.requests().size(), 4);
    EXPECT_EQ(fx.http.requests()[1].method, "POST");
    EXPECT_EQ(fx.http.requests()[1].field("id"), "7");
    EXPECT_EQ(fx.http.count("https://a.com/lang/idioma-en.xml?v=1"), 2);
}

TEST(FakeImageLoader, keepsTheRealLoadersAddressRule)
{
    testkit::FakeServices fx;
    const QImage red = testkit::FakeImageLoader::picture(4, 4, Qt::red);
    fx.images.answer("https://f.example/a.png", red);
    fx.images.answer("http://f.example/a.png", red);
    QList<bool> got;
    auto note = [&](const QImage& i) { got << !i.isNull(); };
    Services::images().load(QUrl("https://f.example/a.png"), note);
    Services::images().load(QUrl("http://f.example/a.png"), note);
    fx.scheduler.flush();
    // The plain http picture comes back null although the table has an answer for it, yet both
    // loads are recorded.
    EXPECT_EQ(got, QList<bool>({true, false}));
    EXPECT_EQ(fx.images.loads().size(), 2);
}

TEST(FakeSoftKeyboard, notifiesListenersByOwner)
{
    testkit::FakeServices fx;
    QObject a;
    auto b = std::make_unique<QObject>();
    QStringList got;
    // The first notice removes b before its turn, so "b" never gets into the list; the second
    // notice repeats the removal, which must do no harm.
    fx.softKeyboard.addListener(&a, [&](bool open) {
        got << (open ? "a open" : "a closed");
        fx.softKeyboard.removeListener(b.get()); // a later listener, removed mid-notice
    });
    fx.softKeyboard.addListener(b.get(), [&](bool) { got << "b"; });
    fx.softKeyboard.open(0);
    EXPECT_EQ(fx.softKeyboard.height(), 0);
    // A height change alone sends no notice: got holds just the opening and the closing.
    fx.softKeyboard.setHeight(300);
    EXPECT_EQ(Services::softKeyboard().height(), 300);
    fx.softKeyboard.close();
    EXPECT_EQ(got, QStringList({"a open", "a closed"}));
    EXPECT_EQ(fx.softKeyboard.height(), 0);
}

} // namespace
