/*
 * Loads a language's flag picture as soon as the view is built and adds the visible parts once the
 * picture arrives. Until then the cell is empty but already clickable, and EVENT_CARGADA reports
 * the moment when it is complete.
 */
#include "UI/lobby/LangFlag.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/ImageLoader.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>

namespace {
// Centres the picture in the cell: (45 - 35) / 2 leaves 5 pixels on each side.
constexpr double MARGEN = (LangFlag::SIZE - LangFlag::BMP_SIZE) / 2;
}

LangFlag::LangFlag(const QString& url, const QString& codigo, platform::View* parent)
    : platform::View(QStringLiteral("bandera_") + codigo, parent), codigo_(codigo), url_(url)
{
    // The whole cell takes the click, drawn or not.
    setPainter(QRectF(0, 0, SIZE, SIZE), [](QPainter&) {});
    setHandCursor(true);
    setMouseChildren(false);
    if (!url.isEmpty())
        platform::Services::images().load(
            QUrl(url), [this](const QImage& img) { alCargar(img); }, this);
}

void LangFlag::alCargar(const QImage& imagen)
{
    // A null image means there is no picture to show, and the cell stays empty. The second test
    // stops a repeated delivery from stacking another set of views.
    if (imagen.isNull() || bitmap_)
        return;
    imagen_ = imagen;
    const QRectF caja(0, 0, BMP_SIZE, BMP_SIZE);
    bitmap_ = add(new View(QStringLiteral("bitmap")));
    bitmap_->setPicture(imagen_, caja);
    bitmap_->setPos(MARGEN, MARGEN);
    borde_ = add(new View(QStringLiteral("borde")));
    ArteUI::pintar(borde_, caja, QStringLiteral("BordeLangFlag"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        // Inset by half of the 2 pixel pen, so the frame is not cut at the edge.
        p.drawRoundedRect(caja.adjusted(1, 1, -1, -1), 4, 4);
    });
    borde_->setPos(MARGEN, MARGEN);
    etiqueta_ = add(new View(QStringLiteral("etiqueta")));
    const QRectF placa(0, 0, BMP_SIZE, 14);
    ArteUI::pintar(etiqueta_, placa, QStringLiteral("EtiquetaLangFlag"), [placa](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(placa, 3, 3);
    });
    // Places the plate on the picture's bottom edge: 5 + 35 - 14 = 26.
    etiqueta_->setPos(MARGEN, MARGEN + BMP_SIZE - 14);
    TextoUI::Formato f;
    f.tamanio = 10;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    texto_ = TextoUI::crear(QStringLiteral("texto"), etiqueta_, placa, f);
    texto_->setText(codigo_.toUpper());
    // Sent last, so listeners already find the picture, frame and text in place.
    dispatchEvent(platform::Event(QString::fromLatin1(EVENT_CARGADA)));
}
