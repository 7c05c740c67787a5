/*
 * Trims an address, switches its scheme and passes it on only if it then parses strictly and names
 * a host.
 */
#include "model/DireccionSegura.h"

#include <QUrl>

QString DireccionSegura::de(const QString& direccion)
{
    QString d = direccion.trimmed();
    if (d.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
        d = QStringLiteral("https:") + d.mid(5);
    if (!d.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {};
    const QUrl url(d, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return d;
}
