/*
 * Collects the body of one reply while a timeout, the size cap, a refused redirect or the owner's
 * destruction may end it early. Whichever comes first sets done_ and calls stop, which silences
 * the others. fail and onFinished both lead to finish, where the callback runs; onOwnerGone ends
 * the request without it.
 */
#include "platform/QtHttpRequest.h"

#include "platform/Log.h"
#include "platform/UrlPolicy.h"

#include <QMetaEnum>
#include <QNetworkReply>

namespace platform {

QtHttpRequest::QtHttpRequest(QNetworkReply* reply, Http::Callback cb, const QObject* owner,
                             const HttpLimits& limits, Scheduler& scheduler, QObject* parent)
    : QObject(parent), reply_(reply), cb_(std::move(cb)), ownerAddress_(owner), owner_(owner),
      limits_(limits), scheduler_(scheduler)
{
    // Taken over from the manager, so the reply lives as long as this object and can still be used
    // in stop and in the log line of finish.
    reply_->setParent(this);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &QtHttpRequest::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &QtHttpRequest::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &QtHttpRequest::onFinished);
    connect(reply_, &QNetworkReply::redirected, this, &QtHttpRequest::onRedirected);
    if (owner)
        connect(owner, &QObject::destroyed, this, &QtHttpRequest::onOwnerGone);
    // A limit of 0 or less does not switch the timeout off: it fires as soon as the scheduler gets
    // to it.
    timeout_ = scheduler_.callLater(
        qMax(0, limits_.timeoutMs), [this] { fail(QStringLiteral("timeout")); }, this);
}

QtHttpRequest::~QtHttpRequest()
{
    done_ = true;
    stop();
}

void QtHttpRequest::stop()
{
    // Disconnected first because abort emits finished, which would lead back into onFinished.
    reply_->disconnect(this);
    if (reply_->isRunning())
        reply_->abort();
    scheduler_.cancel(timeout_);
}

void QtHttpRequest::onMetaData()
{
    // Ends an oversized download early when the server states its length; otherwise the count in
    // onReadyRead decides. Exactly maxBytes is still accepted.
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxBytes)
        fail(QStringLiteral("reply too large"));
}

void QtHttpRequest::onReadyRead()
{
    if (done_)
        return;
    body_ += reply_->readAll();
    if (body_.size() > limits_.maxBytes)
        fail(QStringLiteral("reply too large"));
}

void QtHttpRequest::onRedirected(const QUrl& to)
{
    if (url::allowedRedirect(reply_->url(), to))
        emit reply_->redirectAllowed();
    else
        fail(QStringLiteral("redirect refused"));
}

void QtHttpRequest::onFinished()
{
    if (done_)
        return;
    // Takes the bytes still unread. They may exceed the cap and end the request, hence the second
    // look at done_.
    onReadyRead();
    if (done_)
        return;
    HttpReply r;
    r.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto error = reply_->error();
    // Status 0 means the reply carried no HTTP status, and Qt's error alone decides. A 304 is not
    // ok and gives "HTTP 304" without the body, while a 404 keeps its body for the caller.
    r.ok = error == QNetworkReply::NoError && (r.status == 0 || (r.status >= 200 && r.status < 300));
    if (r.status >= 400 || r.ok)
        r.body = std::move(body_);
    // A connection that breaks after a 200 is reported by its Qt error name, as "network:
    // RemoteHostClosedError".
    if (!r.ok)
        r.error = r.status >= 300
                      ? QStringLiteral("HTTP %1").arg(r.status)
                      : QStringLiteral("network: %1")
                            .arg(QLatin1String(
                                QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
    finish(std::move(r));
}

void QtHttpRequest::onOwnerGone()
{
    done_ = true;
    stop();
    deleteLater();
}

void QtHttpRequest::fail(const QString& reason)
{
    if (!done_)
        finish(HttpReply{false, 0, {}, reason});
}

void QtHttpRequest::finish(HttpReply r)
{
    done_ = true;
    stop();
    deleteLater();
    qCDebug(lcPlatform) << "http: done" << url::forLog(reply_->url()) << r.status << r.body.size() << "bytes"
                        << r.error;
    // Moved to a local, so the function outlives this object if the callback deletes it.
    // ownerAddress_ tells an owner that has gone from one that was never given, as owner_ is null
    // in both cases.
    auto cb = std::move(cb_);
    if (cb && !(ownerAddress_ && owner_.isNull()))
        cb(r);
}

} // namespace platform
