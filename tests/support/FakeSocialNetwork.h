#pragma once

#include "platform/Scheduler.h"
#include "platform/SocialNetwork.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

namespace testkit {

// A scripted social network. Set what logins and queries answer, then flush the scheduler:
// every answer comes on the next tick. init's ready notice comes on the next tick too, unless
// autoReady is off (then fireReady() sends it). Everything is recorded.
class FakeSocialNetwork final : public QObject, public platform::SocialNetwork {
    Q_OBJECT
public:
    struct Query {
        QString path;
        QMap<QString, QString> params;
    };
    struct Share {
        QUrl link;
        QString quote;
    };
    struct GameRequest {
        QString title;
        QString message;
    };

    explicit FakeSocialNetwork(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~FakeSocialNetwork() override { scheduler_.cancelOwner(this); }

    // What the next logins answer; a success also sets the token.
    platform::SocialLogin loginResult{platform::SocialLogin::Outcome::Success, QStringLiteral("token-1"), {}};
    // Answers by query path; a path not here answers {"error": {"message": "unknown path"}}.
    QHash<QString, QByteArray> answers;
    bool autoReady = true;
    bool shareSucceeds = true;

    void setToken(const QString& token) { token_ = token; } // a token held from an earlier session
    void fireReady();

    QStringList initAppIds;
    QList<QStringList> logins; // the permissions of each login
    QList<Query> queries;
    QList<Share> shares;
    QList<GameRequest> gameRequests;
    int logouts = 0;

    void init(const QString& appId, ReadyCallback ready, const QObject* owner = nullptr) override;
    bool initialized() const override { return !initAppIds.isEmpty(); }
    QString currentToken() const override { return token_; }
    void login(const QStringList& permissions, LoginCallback cb, const QObject* owner = nullptr) override;
    void query(const QString& path, const QMap<QString, QString>& params, QueryCallback cb,
               const QObject* owner = nullptr) override;
    void share(const QUrl& link, const QString& quote, DoneCallback cb,
               const QObject* owner = nullptr) override;
    void gameRequest(const QString& title, const QString& message, DoneCallback cb,
                     const QObject* owner = nullptr) override;
    void logout() override;

private:
    void later(std::function<void()> fn, const QObject* owner);

    platform::Scheduler& scheduler_;
    QString token_;
    ReadyCallback ready_;
    const QObject* readyOwnerAddress_ = nullptr;
    QPointer<const QObject> readyOwner_;
};

} // namespace testkit
