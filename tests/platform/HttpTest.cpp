/*
 * Sends requests through QtHttp to a server on the same machine and checks the single HttpReply
 * each callback receives. Each fixture test registers routes where it needs them, starts requests,
 * then waits for the reply or steps the scheduler, and may finally ask the server what it
 * received. Two sources must be driven for an answer to arrive: the Qt event loop for network
 * traffic and the manual scheduler for refusals and time limits. Scheduler time moves only when a
 * test advances it, so no time limit can expire while a test merely waits. Form encoding and the
 * address policy are also checked directly, without a server.
 */
#include "LoopbackHttpServer.h"
#include "ManualScheduler.h"
#include "SpinUntil.h"
#include "platform/FormEncoding.h"
#include "platform/QtHttp.h"
#include "platform/UrlPolicy.h"

#include <gtest/gtest.h>
#include <optional>

using platform::HttpReply;
using testkit::LoopbackHttpServer;

namespace {

// The real Http against a local server; refusals and timeouts run on the manual scheduler,
// which the loop below flushes while it spins.
class HttpTest : public ::testing::Test {
protected:
    // Takes the slot by reference because the callback fills it while the loop spins. If the spin
    // gives up first, the returned optional is empty, so callers assert on it before reading the
    // reply.
    std::optional<HttpReply> wait(const std::optional<HttpReply>& reply)
    {
        testkit::spinUntil([&] {
            scheduler.flush();
            return reply.has_value();
        });
        return reply;
    }
    // The callback writes through a reference, so the slot must outlive the request. A later reply
    // would overwrite an earlier one in the same slot, which is why each request gets its own.
    platform::Http::Callback into(std::optional<HttpReply>& slot)
    {
        return [&slot](const HttpReply& r) { slot = r; };
    }

    // Declared first because http is built on it. Members are destroyed in reverse order, so http
    // goes while the scheduler it uses still exists.
    testkit::ManualScheduler scheduler;
    platform::QtHttp http{scheduler};
    LoopbackHttpServer server;
};

TEST_F(HttpTest, getReturnsTheBody)
{
    server.route("/lang/idioma-en.xml", {200, "<idiomas/>", "text/xml"});
    std::optional<HttpReply> reply;
    http.get(server.url("/lang/idioma-en.xml?v=WEB_0.0.1"), into(reply));
    EXPECT_FALSE(reply) << "the reply never comes from inside get()";
    ASSERT_TRUE(wait(reply));
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "<idiomas/>");
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received()[0].method, "GET");
    EXPECT_EQ(server.received()[0].target, "/lang/idioma-en.xml?v=WEB_0.0.1");
}

// The expected body fixes the finer rules: a space becomes %20 and not a plus, a literal plus
// becomes %2B, and non-ASCII letters are escaped as UTF-8 bytes, so ñ gives %C3%B1. Names are
// escaped like values, and a field with no value still keeps its equals sign.
TEST_F(HttpTest, postSendsTheFieldsFormEncodedInOrder)
{
    server.route("/API/feedback.php", {200, "OK"});
    std::optional<HttpReply> reply;
    const platform::FormFields fields{{"mensaje", "a&b=c+d e"}, {"email", "ñandú@x.com"}, {"a b", ""}};
    http.post(server.url("/API/feedback.php"), fields, into(reply));
    ASSERT_TRUE(wait(reply));
    EXPECT_TRUE(reply->ok);
    ASSERT_EQ(server.received().size(), 1);
    const auto& got = server.received()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.body, "mensaje=a%26b%3Dc%2Bd%20e&email=%C3%B1and%C3%BA%40x.com&a%20b=");
}

TEST(FormEncoding, keepsOnlyTheUnreservedCharacters)
{
    EXPECT_EQ(platform::encodeForm({}), "");
    EXPECT_EQ(platform::encodeForm({{"k", "AZaz09-._~"}, {"j", "/?#%"}}), "k=AZaz09-._~&j=%2F%3F%23%25");
}

TEST_F(HttpTest, anErrorStatusIsAnErrorReplyWithItsBody)
{
    server.route("/missing", {404, "no such page"});
    server.route("/broken", {500, ""});
    for (const char* path : {"/missing", "/broken"}) {
        std::optional<HttpReply> reply;
        http.get(server.url(path), into(reply));
        ASSERT_TRUE(wait(reply)) << path;
        EXPECT_FALSE(reply->ok) << path;
        // The error text is built from the status, so a 404 reads "HTTP 404" and a 500 reads "HTTP
        // 500".
        EXPECT_EQ(reply->error, QStringLiteral("HTTP %1").arg(reply->status));
    }
}

TEST_F(HttpTest, refusedAddressesGetAnErrorReplyAndNoRequest)
{
    const char* refused[] = {"http://example.com/a",
                             "http://10.0.0.1/a",
                             "ftp://example.com/a",
                             "file:///etc/passwd",
                             "data:text/plain,hi",
                             "https:///nohost",
                             "not a url"};
    // A refusal is delivered as a zero-delay scheduler call: the slot is still empty when get()
    // returns and filled after one flush, with no turn of the event loop. Callers therefore see
    // the same asynchronous order for a refusal as for a real reply.
    for (const char* address : refused) {
        std::optional<HttpReply> reply;
        http.get(QUrl(address), into(reply));
        EXPECT_FALSE(reply) << address;
        scheduler.flush();
        ASSERT_TRUE(reply) << address;
        EXPECT_FALSE(reply->ok);
        EXPECT_EQ(reply->error, "address refused");
    }
    std::optional<HttpReply> posted;
    http.post(QUrl("http://example.com/API/x.php"), {{"token", "secret"}}, into(posted));
    scheduler.flush();
    ASSERT_TRUE(posted);
    EXPECT_FALSE(posted->ok);
}

// The first address of both chains is allowed, so what differs is the target of the 302. A remote
// plain http target ends the request with an error, while a target on the loopback server is
// fetched and its body becomes the reply.
TEST_F(HttpTest, redirectsAreFollowedOnlyWithinThePolicy)
{
    server.route("/away", LoopbackHttpServer::Response(302).redirectingTo("http://example.com/elsewhere"));
    server.route("/home", LoopbackHttpServer::Response(302).redirectingTo(server.url("/target").toEncoded()));
    server.route("/target", {200, "arrived"});

    std::optional<HttpReply> refused;
    http.get(server.url("/away"), into(refused));
    ASSERT_TRUE(wait(refused));
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(refused->error, "redirect refused");

    std::optional<HttpReply> followed;
    http.get(server.url("/home"), into(followed));
    ASSERT_TRUE(wait(followed));
    EXPECT_TRUE(followed->ok);
    EXPECT_EQ(followed->body, "arrived");
}

TEST(UrlPolicy, allowsHttpsLoopbackHttpAndPackagedFiles)
{
    using platform::url::allowedForFetch;
    EXPECT_TRUE(allowedForFetch(QUrl("https://cdn.example.com/p.png")));
    EXPECT_TRUE(allowedForFetch(QUrl("http://127.0.0.1:8080/x")));
    EXPECT_TRUE(allowedForFetch(QUrl("http://localhost/x")));
    EXPECT_TRUE(allowedForFetch(QUrl("http://[::1]/x")));
    EXPECT_TRUE(allowedForFetch(QUrl("qrc:/lang/idioma-en.xml")));
    // A host name that merely starts with "127." is not a loopback address, so comparing the
    // prefix of the text would not be enough.
    EXPECT_FALSE(allowedForFetch(QUrl("http://127.example.com/x")));
    // The target would be allowed as a first address, but a redirect may not step down from https
    // to http. The rule needs both ends, hence the separate function.
    EXPECT_FALSE(platform::url::allowedRedirect(QUrl("https://a.com/"), QUrl("http://127.0.0.1/")));
    // Only scheme, host and path are kept for the log: the user info, the query and the fragment
    // are dropped because they can carry credentials.
    EXPECT_EQ(platform::url::forLog(QUrl("https://u:p@a.com/x.php?token=t#f")), "https://a.com/x.php");
}

// Covers both ways a callback can be waiting when its owner dies: one request is on its way to the
// server and the other is a refusal queued in the scheduler.
TEST_F(HttpTest, aDestroyedOwnerGetsNoCallback)
{
    server.route("/slow", {200, "late"});
    auto owner = std::make_unique<QObject>();
    bool called = false;
    http.get(
        server.url("/slow"), [&](const HttpReply&) { called = true; }, owner.get());
    http.get(
        QUrl("http://example.com/"), [&](const HttpReply&) { called = true; }, owner.get());
    owner.reset();
    // A second request to the same route serves as a yardstick. Once its reply is in, the earlier
    // one has had time to arrive too, and the flush gives the queued refusal its turn.
    std::optional<HttpReply> other;
    http.get(server.url("/slow"), into(other));
    ASSERT_TRUE(wait(other));
    scheduler.flush();
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, anOversizeReplyIsAnError)
{
    const qint64 cap = 1024;
    // Three sides of a 1024-byte cap. The first body is 5 bytes but announces 10240, so the
    // announced length alone must fail it. The second sends 4096 bytes with no length, so the
    // bytes have to be counted as they arrive. The third is exactly 1024 and passes, which makes
    // the cap inclusive.
    server.route("/claims", LoopbackHttpServer::Response(200, "small").claiming(10 * cap));
    server.route("/streams", LoopbackHttpServer::Response(200, QByteArray(4 * cap, 'x')).withoutLength());
    server.route("/fits", {200, QByteArray(cap, 'x')});
    for (const char* path : {"/claims", "/streams", "/fits"}) {
        std::optional<HttpReply> reply;
        http.get(server.url(path), into(reply), nullptr, platform::HttpLimits{cap, 30000});
        ASSERT_TRUE(wait(reply)) << path;
        if (QByteArray(path) == "/fits") {
            EXPECT_TRUE(reply->ok);
            EXPECT_EQ(reply->body.size(), cap);
        } else {
            EXPECT_FALSE(reply->ok) << path;
            EXPECT_EQ(reply->error, "reply too large") << path;
            EXPECT_TRUE(reply->body.isEmpty());
        }
    }
}

TEST_F(HttpTest, aServerThatNeverAnswersTimesOut)
{
    server.route("/silent", LoopbackHttpServer::Response::never());
    std::optional<HttpReply> reply;
    http.get(server.url("/silent"), into(reply), nullptr, platform::HttpLimits{1024, 5000});
    ASSERT_TRUE(testkit::spinUntil([&] { return server.received().size() == 1; }));
    // The clock has stood still since get(), so the whole 5000 ms limit is still ahead. At 4999
    // the request is pending, and one more millisecond ends it.
    scheduler.advance(4999);
    EXPECT_FALSE(reply);
    scheduler.advance(1);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->error, "timeout");
}

TEST_F(HttpTest, destroyingHttpDropsPendingCallbacks)
{
    server.route("/silent", LoopbackHttpServer::Response::never());
    bool called = false;
    {
        // The inner block destroys this object while the server and the scheduler live on, with
        // one request unanswered at the server and one refusal still queued.
        platform::QtHttp local(scheduler);
        local.get(server.url("/silent"), [&](const HttpReply&) { called = true; });
        local.get(QUrl("http://example.com/"), [&](const HttpReply&) { called = true; });
        ASSERT_TRUE(testkit::spinUntil([&] { return server.received().size() == 1; }));
    }
    // Running a minute ahead would fire a time limit or refusal left behind by the destroyed
    // object. The count of zero then shows that nothing of it stays queued.
    scheduler.advance(60000);
    EXPECT_FALSE(called);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

} // namespace
