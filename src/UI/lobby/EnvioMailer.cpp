/*
 * Turns the configured mailer text into an address that a form may post to, and judges the answer
 * from both the transfer result and the HTTP status.
 */
#include "UI/lobby/EnvioMailer.h"

#include "config/Servidor.h"
#include "platform/UrlPolicy.h"

std::optional<QUrl> EnvioMailer::direccion()
{
    // Without a configured server the text stays empty, which yields no address.
    const QString texto = Servidor::configurado() ? Servidor::mailer() : QString();
    const QUrl url(texto);
    if (texto.isEmpty() || !url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("https") ||
        (esquema == QLatin1String("http") && platform::url::isLoopback(url)))
        return url;
    return std::nullopt;
}

bool EnvioMailer::exito(bool ok, int status)
{
    return ok && status >= 200 && status < 300;
}
