#pragma once

#include "LoopbackHttpServer.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace testkit {

// A local stand-in for the game's start-parameter web service, for tests and for tools/paramstub.
// On 127.0.0.1 it answers the POST of the social profile (form variable "data") at
// "/API/<script>" with start parameters that send the client to a local game server (one room at
// `gamePort`) and two short ranking lists; a request with another shared secret gets 403. Its
// answers begin with a byte-order mark, as the real service's do. The start parameters name its
// own "/reward" address as the rewarded-video endpoint, where claims are recorded and, with a
// salt, their verifier checked.
class StartParamsStub : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString secret; // the moviles_secret the stub accepts
        QString salt;   // the reward salt; empty: claims are recorded but not checked
        QString script = QStringLiteral("flashvars.php");
        QString gameHost = QStringLiteral("127.0.0.1");
        quint16 gamePort = 0;
        QString modalidad = QStringLiteral("conga"); // what the answer says; the client keeps its own
        QString claimMode; // the client's game mode, for checking claims; empty: `modalidad`
        QString idioma = QStringLiteral("es");
        QString gameName = QStringLiteral("Conga");
        QVariantMap extra; // further start parameters, replacing those above
    };
    struct Claim {
        QString target; // path and query as sent
        QMap<QString, QString> fields;
        bool verified = false; // the verifier matched (false without a salt)
    };

    explicit StartParamsStub(Config config, quint16 port = 0);
    ~StartParamsStub() override;

    bool isListening() const;
    quint16 port() const;
    // The address the client takes as "SERVER_URL": "http://127.0.0.1:<port>/".
    QString serverUrl() const;
    QString rewardUrl() const;

    // The next `count` start-parameter requests get 503.
    void failNext(int count) { failures_ = count; }
    // The "data" objects received, in order (refused ones too).
    const QList<QJsonObject>& requests() const { return requests_; }
    int refused() const { return refused_; }
    const QList<Claim>& claims() const { return claims_; }

    // The answer's start parameters for a request object (without the byte-order mark).
    QJsonObject answerFor(const QJsonObject& data) const;
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }

private:
    LoopbackHttpServer::Response onStartParams(const LoopbackHttpServer::Received& r);
    LoopbackHttpServer::Response onClaim(const LoopbackHttpServer::Received& r);
    void say(const QString& line) const;

    Config config_;
    std::unique_ptr<LoopbackHttpServer> server_;
    QList<QJsonObject> requests_;
    QList<Claim> claims_;
    int refused_ = 0;
    int failures_ = 0;
    std::function<void(const QString&)> log_;
};

} // namespace testkit
