#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QObject;

namespace platform {

struct SocialLogin {
    enum class Outcome { Success, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QString token; // the access token on success; never logged
    QString error; // a short reason on failure
};

// The social network of the installed app: start, login with permissions, graph queries, share
// and game requests. Every answer comes later (never from inside the call) and is skipped when
// its owner has been destroyed.
class SocialNetwork {
public:
    using ReadyCallback = std::function<void()>;
    using LoginCallback = std::function<void(const SocialLogin&)>;
    // The answer's JSON text (with an "error" member when the network refused the query).
    using QueryCallback = std::function<void(const QByteArray& json)>;
    using DoneCallback = std::function<void(bool ok)>;
    virtual ~SocialNetwork() = default;

    // Starts the facility with the application id; `ready` comes once it can be used.
    virtual void init(const QString& appId, ReadyCallback ready, const QObject* owner = nullptr) = 0;
    virtual bool initialized() const = 0;
    // The token of the signed-in user while it is active, "" otherwise.
    virtual QString currentToken() const = 0;
    virtual void login(const QStringList& permissions, LoginCallback cb, const QObject* owner = nullptr) = 0;
    // A graph query (for example "/me") with its parameters (for example "fields").
    virtual void query(const QString& path, const QMap<QString, QString>& params, QueryCallback cb,
                       const QObject* owner = nullptr) = 0;
    // The share dialog for a link, with a quote.
    virtual void share(const QUrl& link, const QString& quote, DoneCallback cb,
                       const QObject* owner = nullptr) = 0;
    // A game request to the user's friends who do not play yet.
    virtual void gameRequest(const QString& title, const QString& message, DoneCallback cb,
                             const QObject* owner = nullptr) = 0;
    // Signs out and forgets the token.
    virtual void logout() = 0;
};

} // namespace platform
