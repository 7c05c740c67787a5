/*
 * Builds two small badges of the table area that are drawn in code and take no mouse input: a
 * coloured team plate, and a box with the table's options. The options box leaves its texts empty
 * and hands out its fields by name through campo. It redraws its background at another width when
 * the card icon or its number is shown or hidden.
 */
#include "JuegoParticular/UI/PiezasArea.h"

#include "UI/estilo/PaletaUI.h"
#include "UI/lobby/ArteLobby.h"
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
    const QColor suave = PaletaUI::textoTenue();
    texto(QStringLiteral("etiquetaTrinca"), this, 6, 0, 60, suave);
    texto(QStringLiteral("campoTrinca"), this, 64, 0, 50, Qt::white);
    texto(QStringLiteral("etiquetaBatida"), this, 6, 13, 60, suave);
    texto(QStringLiteral("campoBatida"), this, 64, 13, 50, Qt::white);
    auto* icono = new View(QStringLiteral("iconoDosCartas"), this);
    icono->setPainter(QRectF(0, 0, 18, 16),
                      [](QPainter& p) { ArteLobby::dosCartas(p, QRectF(0, 0, 18, 16)); });
    // Icon and number share a centre: the icon starts at 118 + 8 - 2 = 124 and is 18 wide, the
    // field starts at 116 and is 34 wide, so both centre on 133.
    icono->setPos(ANCHO + (ANCHO_CARTAS - 18) / 2 - 2, 0);
    TextField* cartas = texto(QStringLiteral("campoCartas"), this, ANCHO - 2, 14, ANCHO_CARTAS, Qt::white);
    cartas->setAlign(Qt::AlignHCenter);
    // The rules hide the cards per draw at some tables: the box keeps to what it shows.
    connect(icono, &QGraphicsObject::visibleChanged, this, [this] { dibujarCaja(); });
    connect(cartas, &QGraphicsObject::visibleChanged, this, [this] { dibujarCaja(); });
    // Drawn once by hand, since the signals come only on a change; the children must exist by now
    // because dibujarCaja finds them by name.
    dibujarCaja();
    setMouseEnabled(false);
}

void DatosBuracoLayout::dibujarCaja()
{
    const View* icono = child(QStringLiteral("iconoDosCartas"));
    const View* cartas = child(QStringLiteral("campoCartas"));
    // isVisibleTo(this) ignores whether the badge itself is hidden, so hiding the badge does not
    // narrow its box. Either part being visible keeps the width at 152; with both hidden it is
    // 118.
    const bool conCartas = (icono && icono->isVisibleTo(this)) || (cartas && cartas->isVisibleTo(this));
    const double ancho = ANCHO + (conCartas ? ANCHO_CARTAS : 0);
    setPainter(QRectF(0, 0, ancho, ALTO), [ancho](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(QRectF(0.5, 0.5, ancho - 1, ALTO - 1), 7, 7);
    });
}

TextField* DatosBuracoLayout::campo(const QString& nombre) const
{
    return child<TextField>(nombre);
}
