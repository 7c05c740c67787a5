/*
 * Plays the web service that gives the client its start parameters and takes its reward claims,
 * over a loopback HTTP server. A start request is decoded from its form body, recorded, checked
 * against the configured secret and answered with JSON built by answerFor(). That answer carries
 * the address of the stub's own reward endpoint, where later claims arrive, have their verifier
 * recomputed when a salt is set, and are stored for the test to read.
 */
#include "StartParamsStub.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace testkit {

namespace {

QMap<QString, QString> formFields(const QByteArray& body)
{
    QMap<QString, QString> fields;
    for (const QByteArray& pair : body.split('&')) {
        // Only the first equals sign splits, so "k=a=b" gives k the value "a=b". Pieces without
        // one are skipped, which covers an empty body, and a repeated name keeps its last value.
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            continue;
        QByteArray value = pair.mid(eq + 1);
        // Plus signs must become spaces before percent decoding, or an encoded plus would be lost:
        // "a+b%2Bc" gives "a b+c".
        value.replace('+', ' ');
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

QJsonArray ranking(const QString& prefix)
{
    QJsonArray list;
    // Level falls as position grows: entry 1 has level 4 and entry 4 has level 1. Both travel as
    // strings.
    for (int i = 1; i <= 4; ++i)
        list.append(QJsonObject{{"nick", QStringLiteral("%1 %2").arg(prefix).arg(i)},
                                {"nivel", QString::number(5 - i)},
                                {"picture", QStringLiteral("https://127.0.0.1/p%1.png").arg(i)},
                                {"posicion_ranking", QString::number(i)}});
    return list;
}

LoopbackHttpServer::Response json(int status, const QByteArray& body)
{
    return LoopbackHttpServer::Response(status, body, "application/json; charset=utf-8");
}

} // namespace

StartParamsStub::StartParamsStub(Config config, quint16 port)
    : config_(std::move(config)), server_(std::make_unique<LoopbackHttpServer>(port))
{
    // The handlers capture this, so the stub must stay at the same address while its server can
    // call them.
    server_->handle(QStringLiteral("/API/") + config_.script,
                    [this](const LoopbackHttpServer::Received& r) { return onStartParams(r); });
    server_->handle(QStringLiteral("/reward"),
                    [this](const LoopbackHttpServer::Received& r) { return onClaim(r); });
}

StartParamsStub::~StartParamsStub() = default;

bool StartParamsStub::isListening() const
{
    return server_->isListening();
}

quint16 StartParamsStub::port() const
{
    return server_->port();
}

QString StartParamsStub::serverUrl() const
{
    // The port is the one the server reports. rewardUrl() relies on the closing slash.
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

QString StartParamsStub::rewardUrl() const
{
    return serverUrl() + QStringLiteral("reward");
}

void StartParamsStub::say(const QString& line) const
{
    // Calling an empty std::function would throw, so without a log the line is dropped.
    if (log_)
        log_(line);
}

QJsonObject StartParamsStub::answerFor(const QJsonObject& data) const
{
    const QString id = data.value("idJugador").toString();
    const QString token = data.value("token").toString();
    // A password for the game server that changes with the token, as a real service's would.
    const QString password = QString::fromLatin1(
        QCryptographicHash::hash((token + id).toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    QJsonObject answer{
        {"idiomaWeb", config_.idioma},
        {"modalidadWeb", config_.modalidad},
        {"gameName", config_.gameName},
        {"servidorWeb", config_.gameHost},
        {"salas", QJsonObject{{"1", int(config_.gamePort)}}},
        {"salaActual", "1"},
        {"idJugadorWeb", QStringLiteral("service-") + id},
        {"nickWeb", data.value("first_name").toString()},
        {"passwordWeb", password},
        {"adList", "local-interstitial|local-rewarded"},
        {"AdMobID", "local-publisher"},
        {"rewardVideoURL", rewardUrl()},
        {"rankingAmigos", ranking(QStringLiteral("Amigo"))},
        {"rankingGlobal", ranking(QStringLiteral("Global"))},
    };
    // Extras go in last, so one with the name of a standard field replaces it.
    for (auto it = config_.extra.cbegin(); it != config_.extra.cend(); ++it)
        answer.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return answer;
}

LoopbackHttpServer::Response StartParamsStub::onStartParams(const LoopbackHttpServer::Received& r)
{
    // Missing or malformed data ends up as an empty object, which is then refused below for lack
    // of the secret.
    const QJsonObject data =
        QJsonDocument::fromJson(formFields(r.body).value(QStringLiteral("data")).toUtf8()).object();
    // Recorded before the checks, so refused and failed requests are in the list too.
    requests_.append(data);
    // An unset secret refuses everybody; otherwise a request without the field would match it.
    if (r.method != "POST" || data.value("moviles_secret").toString() != config_.secret ||
        config_.secret.isEmpty()) {
        ++refused_;
        say(QStringLiteral("start parameters refused (method or secret)"));
        return json(403, R"({"error":"forbidden"})");
    }
    // Only requests that passed the check use up a planned failure: with 2 set, the next two get
    // 503 and the third is answered.
    if (failures_ > 0) {
        --failures_;
        say(QStringLiteral("start parameters: failing on purpose (503)"));
        return json(503, R"({"error":"unavailable"})");
    }
    say(QStringLiteral("start parameters for %1 (%2 friends)")
            .arg(data.value("idJugador").toString())
            .arg(data.value("amigos").toString().split(',', Qt::SkipEmptyParts).size()));
    // The body starts with a UTF-8 byte order mark, which the client has to get past before the
    // JSON.
    return json(200, "\xEF\xBB\xBF" + QJsonDocument(answerFor(data)).toJson(QJsonDocument::Compact));
}

LoopbackHttpServer::Response StartParamsStub::onClaim(const LoopbackHttpServer::Received& r)
{
    Claim claim;
    claim.target = QString::fromUtf8(r.target);
    claim.fields = formFields(r.body);
    // With no salt the verifier is not computed, and the log says "not checked".
    if (!config_.salt.isEmpty()) {
        // The game comes from the query of the request target, the other claim values from the
        // form body.
        const QString game = QUrlQuery(QUrl(claim.target).query()).queryItemValue("game", QUrl::FullyDecoded);
        const QString mode = config_.claimMode.isEmpty() ? config_.modalidad : config_.claimMode;
        // The endpoint's side of the verifier, written from the rule: salt, player id, package,
        // game mode, time, txnID and amount, joined.
        const QString text = config_.salt + claim.fields.value("custom_id") + game + mode +
                             claim.fields.value("time") + claim.fields.value("txnID") +
                             claim.fields.value("amount");
        // With salt s, player 7, game g, mode m, time 5, transaction t and amount 10, the hashed
        // text is "s7gm5t10". The digest is lower-case hex and the comparison is case-sensitive.
        const QString expected =
            QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
        claim.verified = expected == claim.fields.value("verifier");
    }
    claims_.append(claim);
    say(QStringLiteral("reward claim of %1 (%2)")
            .arg(claim.fields.value("amount"), config_.salt.isEmpty() ? "not checked"
                                               : claim.verified       ? "verified"
                                                                      : "verifier wrong"));
    // A wrong verifier gets the same 200; the outcome shows only in the stored claim and the log.
    return json(200, R"({"ok":true})");
}

} // namespace testkit
