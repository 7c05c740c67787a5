#pragma once

#include "platform/Http.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

namespace testkit {

// Http that answers from a table of address -> reply and records every request. An address in
// the table is answered on the next scheduler tick (flush the ManualScheduler); a key ending in
// "*" matches every address that starts with the rest. Requests to addresses not in the table
// stay pending until the test answers them with reply().
class FakeHttp final : public QObject, public platform::Http {
    Q_OBJECT
public:
    struct Request {
        QString method; // "GET" or "POST"
        QUrl url;
        platform::FormFields fields;
        platform::HttpLimits limits;
        bool answered = false;
        QString field(const QString& name) const; // the first value of that name, "" when none
    };

    explicit FakeHttp(platform::Scheduler& scheduler);
    ~FakeHttp() override;

    void answer(const QString& url, const platform::HttpReply& reply) { table_.insert(url, reply); }
    void answerOk(const QString& url, const QByteArray& body) { answer(url, ok(body)); }
    void answerError(const QString& url, const QString& error = QStringLiteral("HTTP 404"), int status = 404)
    {
        answer(url, failed(error, status));
    }
    // Answers the oldest pending request to that address (or to any, when url is empty) now.
    bool reply(const QString& url, const platform::HttpReply& reply);

    const QList<Request>& requests() const { return requests_; }
    QList<Request> requestsTo(const QString& url) const;
    int count(const QString& url) const { return int(requestsTo(url).size()); }
    const Request* last() const { return requests_.isEmpty() ? nullptr : &requests_.last(); }
    int pendingCount() const;
    void clearRequests()
    {
        requests_.clear();
        pending_.clear();
    }

    static platform::HttpReply ok(const QByteArray& body) { return {true, 200, body, {}}; }
    static platform::HttpReply failed(const QString& error = QStringLiteral("HTTP 404"), int status = 404)
    {
        return {false, status, {}, error};
    }

    void get(const QUrl& url, Callback cb, const QObject* owner = nullptr,
             const platform::HttpLimits& limits = {}) override;
    void post(const QUrl& url, const platform::FormFields& fields, Callback cb,
              const QObject* owner = nullptr, const platform::HttpLimits& limits = {}) override;

private:
    struct Pending {
        int index = 0;
        Callback cb;
        const QObject* ownerAddress = nullptr;
        QPointer<const QObject> owner;
    };
    void add(Request r, Callback cb, const QObject* owner);
    const platform::HttpReply* lookup(const QString& url) const;
    void deliver(Pending p, const platform::HttpReply& reply);

    platform::Scheduler& scheduler_;
    QHash<QString, platform::HttpReply> table_;
    QList<Request> requests_;
    QList<Pending> pending_;
};

} // namespace testkit
