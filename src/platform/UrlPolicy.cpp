/*
 * Decides from scheme and host alone whether a URL may be fetched or followed: a redirect target
 * must first pass the fetch test itself, then the two schemes are compared.
 */
#include "platform/UrlPolicy.h"

#include <QHostAddress>

namespace platform::url {

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // No name lookup happens: a host that is not a literal IP address gives a null QHostAddress
    // and counts as remote.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool allowedForFetch(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    if (url.host().isEmpty())
        return false;
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopback(url);
}

bool allowedRedirect(const QUrl& from, const QUrl& to)
{
    if (!allowedForFetch(to))
        return false;
    const bool fromHttps = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const bool toHttps = to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    // From https only https goes on, so a qrc: target is refused too.
    return toHttps || !fromHttps;
}

QString forLog(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace platform::url
