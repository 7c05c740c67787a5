/*
 * Loads a picture through the image service, or takes one directly, and installs a painter that
 * draws it as a rounded square. Both ways end in mostrar, which keeps the image in the view for
 * later repaints.
 */
#include "UI/foto/FotoCargada.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/DibujoUI.h"
#include "platform/ImageLoader.h"
#include "platform/Services.h"

#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {
const QRectF CAJA(0, 0, ConstantesControles::TAMANIO_FOTO, ConstantesControles::TAMANIO_FOTO);
}

FotoCargada::FotoCargada(platform::View* parent) : platform::View(QStringLiteral("foto"), parent)
{
    setMouseEnabled(false);
}

bool FotoCargada::cargar(const QString& direccion, AlCargar alCargar)
{
    const QUrl url(direccion, QUrl::StrictMode);
    // Returning false means that alCargar will not be called, so the caller has to handle this
    // case itself.
    if (direccion.isEmpty() || !url.isValid())
        return false;
    cargando_ = true;
    platform::Services::images().load(
        url,
        [this, alCargar = std::move(alCargar)](const QImage& imagen) {
            // The flag is cleared and the picture installed before alCargar runs, so the callback
            // already sees the finished state. A failed load leaves an earlier picture in place.
            cargando_ = false;
            if (!imagen.isNull())
                mostrar(imagen);
            if (alCargar)
                alCargar(imagen);
        },
        this);
    return true;
}

void FotoCargada::mostrar(const QImage& imagen)
{
    imagen_ = imagen;
    setPainter(CAJA, [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setClipPath(DibujoUI::redondeado(CAJA, 7));
        // Fill the square, cropping the longer side.
        const QSizeF s = imagen_.size();
        const double lado = std::min(s.width(), s.height());
        // Takes the centred square of the source: from 200 x 100 it cuts 100 x 100 starting at x =
        // 50.
        const QRectF origen((s.width() - lado) / 2, (s.height() - lado) / 2, lado, lado);
        p.drawImage(CAJA, imagen_, origen);
    });
}
