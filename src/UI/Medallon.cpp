/*
 * Turns the settings into one address, asks the image service for it from the constructor, and
 * swaps the view's children for a single picture when the image arrives.
 */
#include "UI/Medallon.h"

#include "config/Opciones.h"
#include "config/Servidor.h"
#include "platform/ImageLoader.h"
#include "platform/Log.h"
#include "platform/Services.h"

Medallon::Medallon(platform::View* parent) : platform::View(QStringLiteral("medallon"), parent)
{
    load();
}

QUrl Medallon::direccion()
{
    // The web build's address needs the server settings.
    if (!Opciones::isApp() && !Servidor::configurado())
        return {};
    const QString texto = Opciones::MedallonUrl();
    if (texto.isEmpty())
        return {};
    const QUrl url(texto);
    // With no scheme, "medal.png" becomes "qrc:/app/medal.png"; an address that has one is used as
    // it stands.
    if (url.scheme().isEmpty())
        return QUrl(QLatin1String(RECURSOS_APP) + texto);
    return url;
}

void Medallon::load()
{
    const QUrl url = direccion();
    if (url.isEmpty()) {
        qCDebug(lcUi) << "no medal address";
        return;
    }
    platform::Services::images().load(
        url, [this](const QImage& imagen) { alCargar(imagen); }, this);
}

void Medallon::alCargar(const QImage& imagen)
{
    if (imagen.isNull())
        return;
    // Clearing only after the null check keeps an earlier picture when a later load() fails.
    removeChildren();
    auto* foto = new platform::View(QStringLiteral("imagen"), this);
    foto->setPicture(imagen, QRectF(0, 0, LADO, LADO));
}
