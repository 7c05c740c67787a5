/*
 * Answers social network requests from a local JSON profile. A successful login fills profile_ and
 * token_, which query reads and logout clears. Each request works out its result at once, but its
 * callback goes through later(), so callers never get an answer before their own call has
 * returned.
 */
#include "platform/DesktopSocialNetwork.h"

#include "platform/Limits.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <QFile>
#include <QJsonDocument>
#include <QPointer>

namespace platform {

namespace {
// Gives failures the shape {"error":{"message":"not logged in"}}; building it through
// QJsonDocument escapes the message properly.
QByteArray errorJson(const QString& message)
{
    return QJsonDocument(
               QJsonObject{{QStringLiteral("error"), QJsonObject{{QStringLiteral("message"), message}}}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

// The environment is read once, here; a later setProfilePath replaces the path for the next login.
DesktopSocialNetwork::DesktopSocialNetwork(Scheduler& scheduler)
    : scheduler_(scheduler), profilePath_(qEnvironmentVariable(PROFILE_ENV))
{
}

DesktopSocialNetwork::~DesktopSocialNetwork()
{
    scheduler_.cancelOwner(this);
}

void DesktopSocialNetwork::later(std::function<void()> fn, const QObject* owner)
{
    // Never after this object has gone, nor after the caller's owner has.
    QPointer<DesktopSocialNetwork> self(this);
    // The function is registered under the caller's owner when there is one, so the destructor's
    // cancelOwner(this) does not reach it. The guarded pointer covers that case.
    scheduler_.callLater(
        0,
        [self, fn = std::move(fn)] {
            if (self)
                fn();
        },
        owner ? owner : this);
}

void DesktopSocialNetwork::init(const QString& appId, ReadyCallback ready, const QObject* owner)
{
    qCDebug(lcMobile) << "social (desktop): init" << appId;
    initialized_ = true;
    if (ready)
        later(std::move(ready), owner);
}

// Writes error only on failure and profile_ only on success, so a failed read leaves the earlier
// profile as it was.
bool DesktopSocialNetwork::readProfile(QString& error)
{
    QFile file(profilePath_);
    if (profilePath_.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no local profile");
        return false;
    }
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > limits::SOCIAL_PROFILE_MAX_BYTES) {
        error = QStringLiteral("local profile too large");
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    const QJsonValue id = doc.object().value(QStringLiteral("id"));
    // The id must be a JSON string: toString() gives an empty text for a number, so {"id": 42} is
    // refused while {"id": "42"} passes. Broken JSON yields an empty object and ends here too.
    if (!doc.isObject() || id.toString().isEmpty()) {
        error = QStringLiteral("local profile without an id");
        return false;
    }
    profile_ = doc.object();
    return true;
}

void DesktopSocialNetwork::login(const QStringList& permissions, LoginCallback cb, const QObject* owner)
{
    qCDebug(lcMobile) << "social (desktop): login" << permissions;
    SocialLogin result;
    QString error;
    if (readProfile(error)) {
        result.outcome = SocialLogin::Outcome::Success;
        const QString given = profile_.value(QStringLiteral("token")).toString();
        // Without a token in the file one is made from the id, so "42" gives "desktop-42". The
        // token is therefore never empty after a successful login, which query relies on.
        result.token = given.isEmpty()
                           ? QStringLiteral("desktop-") + profile_.value(QStringLiteral("id")).toString()
                           : given;
        token_ = result.token;
    } else {
        qCDebug(lcMobile) << "social (desktop): login failed:" << error;
        // A failed login does not touch token_, so an earlier session stays usable.
        result.error = error;
    }
    if (cb)
        later([cb = std::move(cb), result] { cb(result); }, owner);
}

void DesktopSocialNetwork::query(const QString& path, const QMap<QString, QString>& params, QueryCallback cb,
                                 const QObject* owner)
{
    qCDebug(lcMobile) << "social (desktop): query" << path << params.keys();
    QByteArray answer;
    if (token_.isEmpty()) {
        answer = errorJson(QStringLiteral("not logged in"));
    } else if (path == QLatin1String("/me")) {
        QJsonObject me = profile_;
        // Removed from a copy, so the answer leaves out the token while profile_ keeps it.
        me.remove(QStringLiteral("token"));
        answer = QJsonDocument(me).toJson(QJsonDocument::Compact);
    } else {
        answer = errorJson(QStringLiteral("unknown path"));
    }
    if (cb)
        later([cb = std::move(cb), answer] { cb(answer); }, owner);
}

void DesktopSocialNetwork::share(const QUrl& link, const QString& quote, DoneCallback cb,
                                 const QObject* owner)
{
    qCDebug(lcMobile) << "social (desktop): share" << link.toString() << quote;
    if (cb)
        later([cb = std::move(cb)] { cb(true); }, owner);
}

void DesktopSocialNetwork::gameRequest(const QString& title, const QString& message, DoneCallback cb,
                                       const QObject* owner)
{
    qCDebug(lcMobile) << "social (desktop): game request" << title << message;
    if (cb)
        later([cb = std::move(cb)] { cb(true); }, owner);
}

// Answers already scheduled still arrive, since they carry their own copies. The initialized state
// is kept, so a new login needs no second init.
void DesktopSocialNetwork::logout()
{
    qCDebug(lcMobile) << "social (desktop): logout";
    token_.clear();
    profile_ = {};
}

} // namespace platform
