#pragma once

#include "platform/SocialNetwork.h"

#include <QJsonObject>
#include <QObject>

namespace platform {

class Scheduler;

// The social network on the desktop: a local profile, a JSON object in the file named by
// setProfilePath or, by default, the environment variable CARDCLIENT_SOCIAL_PROFILE, holding the
// members a "/me" query answers ("id", "name", "email", "birthday", "gender", "locale",
// "friends": {"data": [{"id": ...}]}) and optionally "token". Login reads the file; a missing or
// unreadable file, or one without an "id", fails the login. Share and game requests are logged
// and succeed. Answers come on the next scheduler tick; the scheduler must outlive this object.
class DesktopSocialNetwork final : public QObject, public SocialNetwork {
    Q_OBJECT
public:
    static constexpr const char* PROFILE_ENV = "CARDCLIENT_SOCIAL_PROFILE";

    explicit DesktopSocialNetwork(Scheduler& scheduler);
    ~DesktopSocialNetwork() override;

    void setProfilePath(const QString& path) { profilePath_ = path; }
    QString profilePath() const { return profilePath_; }

    void init(const QString& appId, ReadyCallback ready, const QObject* owner = nullptr) override;
    bool initialized() const override { return initialized_; }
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
    bool readProfile(QString& error);
    void later(std::function<void()> fn, const QObject* owner);

    Scheduler& scheduler_;
    QString profilePath_;
    QJsonObject profile_;
    QString token_;
    bool initialized_ = false;
};

} // namespace platform
