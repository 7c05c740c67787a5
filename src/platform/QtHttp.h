#pragma once

#include "platform/Http.h"

#include <QObject>

class QNetworkAccessManager;
class QNetworkRequest;

namespace platform {

class Scheduler;

// Http on QNetworkAccessManager. Timeouts and refusals run through the scheduler, which must
// outlive this object. Only the method, the address without its query, the status and the size
// reach the debug output: bodies and form values may carry tokens.
class QtHttp final : public QObject, public Http {
    Q_OBJECT
public:
    explicit QtHttp(Scheduler& scheduler);
    ~QtHttp() override;

    void get(const QUrl& url, Callback cb, const QObject* owner = nullptr,
             const HttpLimits& limits = {}) override;
    void post(const QUrl& url, const FormFields& fields, Callback cb, const QObject* owner = nullptr,
              const HttpLimits& limits = {}) override;

private:
    bool refuse(const QUrl& url, Callback& cb, const QObject* owner);
    QNetworkRequest request(const QUrl& url) const;

    Scheduler& scheduler_;
    QNetworkAccessManager* nam_;
};

} // namespace platform
