#include "JuegoParticular/UI/PiezasArea.h"

#include "UI/estilo/PaletaUI.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;
using platform::View;

namespace {
TextField* texto(const QString& nombre, View* padre, double x, double y, double ancho, const QColor& color)
{
    auto* t = new TextField(nombre, padre);
    t->setFontSize(11);
    t->setTextColor(color);
    t->setSize(ancho, 18);
    t->setPos(x, y);
    t->setMouseEnabled(false);
    return t;
}
} // namespace

IndicadorEquipo::IndicadorEquipo(const QString& name, bool propio, View* parent) : View(name, parent)
{
    const QColor color = propio ? PaletaUI::ambar() : QColor(0x3C, 0x8D, 0xD8);
    setPainter(QRectF(0, 0, 74, 20), [color](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color.darker(160), 1));
        p.setBrush(color);
        p.drawRoundedRect(QRectF(0.5, 0.5, 73, 19), 9, 9);
    });
    etiqueta_ = texto(QStringLiteral("etiqueta"), this, 0, 1, 74, Qt::white);
    etiqueta_->setAlign(Qt::AlignHCenter);
    setMouseEnabled(false);
}

DatosBuracoLayout::DatosBuracoLayout(View* parent) : View(QStringLiteral("datosBuraco"), parent)
{
    setPainter(QRectF(0, 0, 120, 62), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(QRectF(0.5, 0.5, 119, 61), 8, 8);
    });
    const QColor suave = PaletaUI::textoTenue();
    texto(QStringLiteral("etiquetaTrinca"), this, 8, 4, 60, suave);
    texto(QStringLiteral("campoTrinca"), this, 68, 4, 48, Qt::white);
    texto(QStringLiteral("etiquetaBatida"), this, 8, 22, 60, suave);
    texto(QStringLiteral("campoBatida"), this, 68, 22, 48, Qt::white);
    texto(QStringLiteral("etiquetaCartas"), this, 8, 40, 60, suave)->setText(QStringLiteral("▮▮"));
    texto(QStringLiteral("campoCartas"), this, 68, 40, 48, Qt::white);
    setMouseEnabled(false);
}

TextField* DatosBuracoLayout::campo(const QString& nombre) const
{
    return child<TextField>(nombre);
}
