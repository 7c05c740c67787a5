/*
 * Paints the round table in every palette colour and lays an emblem, a hidden spade mark and a
 * hidden mask view over it. Each colour is a named state of this view, so changing the table
 * colour means choosing a state and leaves the child views alone. The drawings share the box CAJA,
 * and the marks are placed from its centre.
 */
#include "UI/mesa/MesaRedonda.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "platform/SuitPaths.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

const QRectF CAJA(0, 0, MesaRedonda::ANCHO, MesaRedonda::ALTO);

// The felt of one colour inside a wooden rim.
void dibujarMesa(QPainter& p, const TonosMesa& tonos)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The layers go from back to front: shadow, rim, felt, inner line. The shadow reaches below
    // the rim, which stops 8 units above the box's bottom, so a dark edge stays visible there.
    p.drawEllipse(CAJA.adjusted(6, 14, -6, 2));
    QLinearGradient madera(CAJA.topLeft(), CAJA.bottomLeft());
    madera.setColorAt(0, QColor(0x8A, 0x5A, 0x2E));
    madera.setColorAt(1, QColor(0x4E, 0x2F, 0x14));
    p.setBrush(madera);
    p.drawEllipse(CAJA.adjusted(0, 0, 0, -8));
    const QRectF pano = CAJA.adjusted(16, 14, -16, -22);
    // The light's centre lies 15 % of the felt's height above its middle: 294 * 0.15 is about 44
    // units. The radius of about 341 exceeds the felt's half width of 284, so the shade deepens
    // gradually right up to the side edges.
    QRadialGradient luz(pano.center() - QPointF(0, pano.height() * 0.15), pano.width() * 0.6);
    luz.setColorAt(0, tonos.arriba.lighter(115));
    luz.setColorAt(1, tonos.abajo);
    p.setBrush(luz);
    p.drawEllipse(pano);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    p.drawEllipse(pano.adjusted(14, 12, -14, -12));
}

// Our emblem: four suit marks in a ring.
void dibujarLogo(QPainter& p, const QRectF& caja)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(caja.adjusted(2, 2, -2, -2));
    const double lado = caja.width() * 0.28;
    using Forma = QPainterPath (*)(const QRectF&);
    // The shapes and the places below are matched by index: spade at the top, heart at the right,
    // club at the bottom, diamond at the left.
    const Forma formas[] = {platform::SuitPaths::spade, platform::SuitPaths::heart, platform::SuitPaths::club,
                            platform::SuitPaths::diamond};
    const QPointF centro = caja.center();
    const QPointF sitios[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        // In the 70-unit emblem each mark is 19.6 wide and its centre lies 16.8 from the middle,
        // which keeps all four inside the ring.
        const QPointF c = centro + sitios[i] * caja.width() * 0.24;
        const QRectF r(c.x() - lado / 2, c.y() - lado / 2, lado, lado);
        p.fillPath(formas[i](r), QColor(255, 255, 255, 70));
    }
}

} // namespace

MesaRedonda::MesaRedonda(platform::View* parent) : platform::View(QStringLiteral("mesaRedonda"), parent)
{
    for (const QString& color : PaletaUI::coloresMesa()) {
        // The painter below takes its own copy of the tones, because this variable ends with each
        // turn of the loop.
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        ArteUI::estado(this, color, CAJA, QStringLiteral("mesaRedonda/") + color,
                       [tonos](QPainter& p) { dibujarMesa(p, tonos); });
    }
    const QRectF logo(0, 0, 70, 70);
    logoMarca_ = new platform::View(QStringLiteral("logoMarca"), this);
    ArteUI::pintar(logoMarca_, logo, QStringLiteral("mesaRedonda/logo"),
                   [logo](QPainter& p) { dibujarLogo(p, logo); });
    // Subtracting the emblem's own centre turns a centre point into a top-left position: (300,
    // 165) - (35, 35) - (0, 6) gives (265, 124), slightly above the middle.
    logoMarca_->setPos(CAJA.center() - logo.center() - QPointF(0, 6));
    const QRectF marca(0, 0, 40, 40);
    pica_ = new platform::View(QStringLiteral("pica"), this);
    ArteUI::pintar(pica_, marca, QStringLiteral("mesaRedonda/pica"), [marca](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(platform::SuitPaths::spade(marca), QColor(0, 0, 0, 90));
    });
    pica_->setPos(CAJA.center() - marca.center());
    pica_->setVisible(false);
    mascara_ = new platform::View(QStringLiteral("mascara"), this);
    // A transparent fill leaves no visible mark; the painter only gives the mask a drawing box as
    // large as the table.
    mascara_->setPainter(CAJA, [](QPainter& p) { p.fillRect(CAJA, Qt::transparent); });
    mascara_->setVisible(false);
    mascara_->setY(0);
    setMouseEnabled(false);
}
