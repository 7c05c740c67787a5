/*
 * Checks an address, starts the network call and hands the reply to a QtHttpRequest, which sees it
 * through to the callback. A refused address is answered through the scheduler instead, so the
 * caller gets its error after get or post has returned. Requests are children of this object,
 * which lets the destructor find and end them.
 */
#include "platform/QtHttp.h"

#include "platform/Log.h"
#include "platform/QtHttpRequest.h"
#include "platform/Scheduler.h"
#include "platform/UrlPolicy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

QtHttp::QtHttp(Scheduler& scheduler) : scheduler_(scheduler), nam_(new QNetworkAccessManager(this)) {}

QtHttp::~QtHttp()
{
    // Requests go before the manager that made their replies; none calls back.
    qDeleteAll(findChildren<QtHttpRequest*>(Qt::FindDirectChildrenOnly));
    // Drops the refusals queued without an owner; those queued under a caller's owner stay, and
    // their null self keeps them from calling back.
    scheduler_.cancelOwner(this);
}

// True means the call is dealt with and cb has been moved away; on false cb is untouched and the
// caller can still pass it on.
bool QtHttp::refuse(const QUrl& url, Callback& cb, const QObject* owner)
{
    if (url::allowedForFetch(url))
        return false;
    qCDebug(lcPlatform) << "http: address refused" << url::forLog(url);
    QPointer<QtHttp> self(this);
    scheduler_.callLater(
        0,
        [self, cb = std::move(cb)] {
            if (self && cb)
                cb(HttpReply{false, 0, {}, QStringLiteral("address refused")});
        },
        owner ? owner : this);
    return true;
}

QNetworkRequest QtHttp::request(const QUrl& url) const
{
    QNetworkRequest req(url);
    // Under this policy Qt waits at each redirect until redirectAllowed is emitted on the reply,
    // which QtHttpRequest does once it has checked the target.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    req.setMaximumRedirectsAllowed(limits::HTTP_MAX_REDIRECTS);
    return req;
}

void QtHttp::get(const QUrl& url, Callback cb, const QObject* owner, const HttpLimits& limits)
{
    if (refuse(url, cb, owner))
        return;
    qCDebug(lcPlatform) << "http: GET" << url::forLog(url);
    new QtHttpRequest(nam_->get(request(url)), std::move(cb), owner, limits, scheduler_, this);
}

void QtHttp::post(const QUrl& url, const FormFields& fields, Callback cb, const QObject* owner,
                  const HttpLimits& limits)
{
    if (refuse(url, cb, owner))
        return;
    qCDebug(lcPlatform) << "http: POST" << url::forLog(url) << fields.size() << "fields";
    QNetworkRequest req = request(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    new QtHttpRequest(nam_->post(req, encodeForm(fields)), std::move(cb), owner, limits, scheduler_, this);
}

} // namespace platform
