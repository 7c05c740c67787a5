#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The social network of the installed app: login with permissions, graph queries, share and
// game requests. Answers are JSON bytes; an empty token means the login failed or was refused.
class SocialNetwork {
public:
    using LoginCallback = std::function<void(bool ok, const QString& token)>;
    using QueryCallback = std::function<void(bool ok, const QByteArray& json)>;
    using DoneCallback = std::function<void(bool ok)>;
    virtual ~SocialNetwork() = default;

    virtual void init(const QString& appId) = 0;
    virtual bool initialized() const = 0;
    virtual QString currentToken() const = 0;
    virtual void login(const QStringList& permissions, LoginCallback cb) = 0;
    virtual void query(const QString& path, const QString& fields, QueryCallback cb) = 0;
    virtual void share(const QString& link, DoneCallback cb) = 0;
    virtual void gameRequest(const QString& message, DoneCallback cb) = 0;
    virtual void logout() = 0;
};

} // namespace platform
