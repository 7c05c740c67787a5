/*
 * Paints the login's scenery with gradients, paths and card art. The dibujar functions paint
 * straight into a rectangle they are given, while the crear functions make a view under the given
 * parent, place it and return it. Those views draw around their own origin, so the position passed
 * in is their centre and a rotation turns them about it. Views made later stand in front, so the
 * caller's order of calls decides what covers what.
 */
#include "UI/LoginArte.h"

#include "platform/CardArt.h"
#include "platform/DisplayConstants.h"
#include "platform/Filters.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/SuitPaths.h"
#include "platform/View.h"

#include <QPainter>
#include <QRadialGradient>

using platform::View;

namespace LoginArte {

namespace {
const QColor ORO(0xE8, 0xC0, 0x5A);
const QColor ORO_OSCURO(0x9A, 0x74, 0x22);
constexpr double RADIO_MARCO = 64;
constexpr double RADIO_RELOJ = 15;
// Degrees the busy clock turns on each frame tick.
constexpr double GIRO_POR_CUADRO = 12;
} // namespace

QRectF escenario()
{
    return QRectF(0, 0, platform::display::STAGE_WIDTH, platform::display::STAGE_HEIGHT);
}

void dibujarFondo(QPainter& p, const QRectF& r)
{
    // The light sits above the middle: in a 750 by 600 rectangle its centre is (375, 228) and its
    // radius 465. The bottom corners lie about 528 away, beyond the last stop, and take the
    // darkest colour.
    QRadialGradient luz(r.center() - QPointF(0, r.height() * 0.12), r.width() * 0.62);
    luz.setColorAt(0, QColor(0x2E, 0x8A, 0x52));
    luz.setColorAt(0.55, QColor(0x1A, 0x5E, 0x36));
    luz.setColorAt(1, QColor(0x0B, 0x2B, 0x19));
    p.fillRect(r, luz);
}

void dibujarPanel(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(r.topLeft(), r.bottomLeft());
    // An alpha of 235 out of 255 lets about 8 percent of what lies behind show through.
    fondo.setColorAt(0, QColor(0x14, 0x3D, 0x27, 235));
    fondo.setColorAt(1, QColor(0x0A, 0x24, 0x16, 235));
    p.setBrush(fondo);
    p.setPen(QPen(ORO_OSCURO, 2));
    p.drawRoundedRect(r, 18, 18);
    // Without this the inner outline would fill its rectangle with the panel gradient a second
    // time.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(ORO.red(), ORO.green(), ORO.blue(), 90), 1));
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 13, 13);
}

View* crearMarcoMedallon(View* parent, const QPointF& centro)
{
    auto* marco = new View(QStringLiteral("marcoMedallon"), parent);
    const QRectF caja(-RADIO_MARCO, -RADIO_MARCO, 2 * RADIO_MARCO, 2 * RADIO_MARCO);
    marco->setPainter(caja, [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient anillo(QPointF(0, 0), RADIO_MARCO);
        // The stops are shares of the radius 64, and the disc drawn next covers everything within
        // 55. What stays visible is the band from 55 to 64, brightest at 57.6.
        anillo.setColorAt(0.80, ORO_OSCURO);
        anillo.setColorAt(0.90, ORO);
        anillo.setColorAt(1.0, ORO_OSCURO);
        p.setPen(Qt::NoPen);
        p.setBrush(anillo);
        p.drawEllipse(caja);
        QRadialGradient disco(QPointF(-12, -16), RADIO_MARCO);
        disco.setColorAt(0, QColor(0x23, 0x4A, 0x33));
        disco.setColorAt(1, QColor(0x0D, 0x22, 0x16));
        p.setBrush(disco);
        p.drawEllipse(caja.adjusted(9, 9, -9, -9));
        // The four suits, as on a card back: red hearts and diamonds, light spades and clubs.
        const double s = 24;
        // Each suit fills a 24 by 24 box that starts 6 from the centre: the spade spans -30 to -6
        // vertically and the club 6 to 30. The farthest box corner is about 32 out, well inside
        // the disc.
        p.setBrush(QColor(0xF2, 0xEC, 0xDA));
        p.drawPath(platform::SuitPaths::spade(QRectF(-s / 2, -s - 6, s, s)));
        p.drawPath(platform::SuitPaths::club(QRectF(-s / 2, 6, s, s)));
        p.setBrush(QColor(0xD8, 0x3A, 0x34));
        p.drawPath(platform::SuitPaths::heart(QRectF(-s - 6, -s / 2, s, s)));
        p.drawPath(platform::SuitPaths::diamond(QRectF(6, -s / 2, s, s)));
    });
    marco->setPos(centro);
    platform::DropShadowFilter sombra;
    sombra.distance = 5;
    sombra.angle = 90;
    sombra.alpha = 0.55;
    sombra.blurX = sombra.blurY = 10;
    marco->addFilter(sombra);
    return marco;
}

View* crearAbanico(View* parent, const QPointF& centro)
{
    using platform::CardArt;
    auto* abanico = new View(QStringLiteral("abanico"), parent);
    abanico->setPos(centro);
    abanico->setMouseEnabled(false);
    // The turns step by 24 degrees, which leaves the middle card upright. Cards are added from
    // left to right, so each one overlaps its left neighbour.
    const struct {
        const char* valor;
        const char* palo;
        double giro;
    } cartas[] = {{"1", "P", -48}, {"13", "C", -24}, {"12", "T", 0}, {"11", "D", 24}, {"1", "C", 48}};
    const QSizeF tamanio = CardArt::cardSize();
    for (const auto& c : cartas) {
        auto* carta = new View(QStringLiteral("carta"), abanico);
        // Turned around the fan's centre, below the card.
        carta->setArt(CardArt::face(CardArt::Deck::French, QLatin1String(c.valor), QLatin1String(c.palo)),
                      QRectF(QPointF(-tamanio.width() / 2, -tamanio.height() - 40), tamanio));
        // The card's lower edge lies 40 above the origin, so this gap sets how widely the fan
        // opens.
        carta->setRotationDeg(c.giro);
    }
    platform::DropShadowFilter sombra;
    sombra.distance = 3;
    sombra.angle = 90;
    sombra.alpha = 0.45;
    sombra.blurX = sombra.blurY = 6;
    abanico->addFilter(sombra);
    return abanico;
}

View* crearReloj(View* parent, const QPointF& centro, const QString& nombre)
{
    auto* reloj = new View(nombre, parent);
    const QRectF caja(-RADIO_RELOJ, -RADIO_RELOJ, 2 * RADIO_RELOJ, 2 * RADIO_RELOJ);
    // Half of the 4 wide pen falls outside the circle, so the painted area is 2 larger on each
    // side.
    reloj->setPainter(caja.adjusted(-2, -2, 2, 2), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 45), 4));
        p.drawEllipse(caja);
        QPen arco(ORO, 4);
        arco.setCapStyle(Qt::RoundCap);
        p.setPen(arco);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // starts at the top and runs 100 degrees clockwise, ending just past three o'clock.
        p.drawArc(caja, 90 * 16, -100 * 16);
    });
    reloj->setPos(centro);
    platform::Services::scheduler().onFrame(
        [reloj] {
            // A hidden clock keeps its angle and goes on from there when shown. At 12 degrees a
            // tick a turn takes 30 ticks, and the remainder brings 348 + 12 back to 0.
            if (reloj->isVisible())
                reloj->setRotationDeg(std::fmod(reloj->rotationDeg() + GIRO_POR_CUADRO, 360.0));
        },
        reloj);
    return reloj;
}

} // namespace LoginArte
