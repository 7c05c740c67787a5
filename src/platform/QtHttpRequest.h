#pragma once

#include "platform/Http.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace platform {

// One request in flight: enforces the size and time caps and the redirect policy, and delivers
// the reply once (or never, when the owner has gone). Deletes itself when done.
class QtHttpRequest final : public QObject {
    Q_OBJECT
public:
    QtHttpRequest(QNetworkReply* reply, Http::Callback cb, const QObject* owner, const HttpLimits& limits,
                  Scheduler& scheduler, QObject* parent);
    ~QtHttpRequest() override;

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void onRedirected(const QUrl& to);
    void onOwnerGone();
    void fail(const QString& reason);
    void finish(HttpReply reply);
    void stop();

    QNetworkReply* reply_;
    Http::Callback cb_;
    const QObject* ownerAddress_;
    QPointer<const QObject> owner_;
    HttpLimits limits_;
    Scheduler& scheduler_;
    TimerId timeout_ = 0;
    QByteArray body_;
    bool done_ = false;
};

} // namespace platform
