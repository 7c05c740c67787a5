/*
 * Plays a social network from preset results. Each call records its arguments, fixes its answer at
 * once and passes the callback to later, which runs it on the next tick if the owner still lives.
 * Changing a preset after the call therefore doesn't alter an answer already on its way; init
 * differs, as fireReady reads the stored callback when it runs.
 */
#include "FakeSocialNetwork.h"

namespace testkit {

void FakeSocialNetwork::later(std::function<void()> fn, const QObject* owner)
{
    // A null guard alone could mean no owner or a destroyed one; the raw address, compared but not
    // dereferenced, tells them apart.
    QPointer<const QObject> guard(owner);
    scheduler_.callLater(
        0,
        [fn = std::move(fn), owner, guard] {
            if (!(owner && guard.isNull()))
                fn();
        },
        this);
}

void FakeSocialNetwork::init(const QString& appId, ReadyCallback ready, const QObject* owner)
{
    // Makes initialized() true straight away, before the ready notice goes out.
    initAppIds.append(appId);
    ready_ = std::move(ready);
    readyOwnerAddress_ = owner;
    readyOwner_ = owner;
    if (autoReady)
        later([this] { fireReady(); }, owner);
}

void FakeSocialNetwork::fireReady()
{
    // Checks the owner itself because a test may call this directly, without the guard in later.
    if (ready_ && !(readyOwnerAddress_ && readyOwner_.isNull()))
        ready_();
}

void FakeSocialNetwork::login(const QStringList& permissions, LoginCallback cb, const QObject* owner)
{
    logins.append(permissions);
    const platform::SocialLogin result = loginResult;
    // The token changes now, so currentToken() returns it before the callback has run. Any other
    // outcome leaves an earlier token in place.
    if (result.outcome == platform::SocialLogin::Outcome::Success)
        token_ = result.token;
    later(
        [cb = std::move(cb), result] {
            if (cb)
                cb(result);
        },
        owner);
}

void FakeSocialNetwork::query(const QString& path, const QMap<QString, QString>& params, QueryCallback cb,
                              const QObject* owner)
{
    queries.append(Query{path, params});
    const QByteArray answer =
        answers.value(path, QByteArrayLiteral(R"({"error":{"message":"unknown path"}})"));
    later(
        [cb = std::move(cb), answer] {
            if (cb)
                cb(answer);
        },
        owner);
}

void FakeSocialNetwork::share(const QUrl& link, const QString& quote, DoneCallback cb, const QObject* owner)
{
    shares.append(Share{link, quote});
    later(
        [cb = std::move(cb), ok = shareSucceeds] {
            if (cb)
                cb(ok);
        },
        owner);
}

void FakeSocialNetwork::gameRequest(const QString& title, const QString& message, DoneCallback cb,
                                    const QObject* owner)
{
    gameRequests.append(GameRequest{title, message});
    // Reports success regardless of shareSucceeds, which governs share alone.
    later(
        [cb = std::move(cb)] {
            if (cb)
                cb(true);
        },
        owner);
}

void FakeSocialNetwork::logout()
{
    ++logouts;
    // Takes effect immediately and leaves scheduled answers queued.
    token_.clear();
}

} // namespace testkit
