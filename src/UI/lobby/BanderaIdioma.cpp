/*
 * Shows a language code in letters and swaps it for a picture once one has loaded. The constructor
 * builds the letters before it requests the image, because alCargar hides them. A null image
 * leaves the letters in place and sends no event.
 */
#include "UI/lobby/BanderaIdioma.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/ImageLoader.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>

BanderaIdioma::BanderaIdioma(const QString& codigo, const QString& url, platform::View* parent)
    : platform::View(QStringLiteral("bandera_") + codigo, parent), codigo_(codigo)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("BanderaIdioma.fondo"),
                   [caja](QPainter& p) { DibujoUI::campo(p, caja, 5); });
    TextoUI::Formato f;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    letras_ = TextoUI::crear(QStringLiteral("codigo"), this, caja, f);
    letras_->setText(codigo.toUpper());
    setHandCursor(true);
    setMouseChildren(false);
    if (!url.isEmpty())
        platform::Services::images().load(
            QUrl(url), [this](const QImage& img) { alCargar(img); }, this);
}

void BanderaIdioma::alCargar(const QImage& imagen)
{
    if (imagen.isNull())
        return;
    imagen_ = imagen;
    letras_->setVisible(false);
    setPicture(imagen_, QRectF(0, 0, ANCHO, ALTO));
    // The event goes out last, so a listener already finds cargada() true and the image available.
    dispatchEvent(platform::Event(QString::fromLatin1(EVENT_CARGADA)));
}
