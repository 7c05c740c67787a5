/*
 * Draws one player row that is built once and then refilled: setJugador() swaps the texts and
 * icons, while the mouse listeners only change the background frame. The selection is kept in
 * selected_ apart from the frame on show, so that mostrarReposo() can return to the right one
 * after a hover or a press.
 */
#include "UI/lobby/clipJugadorConectado.h"

#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The icon shapes below use fixed coordinates inside this square of 14, so they have to be redrawn
// if it changes.
constexpr double LADO_ICONO = 14;

void fondoFila(QPainter& p, const QRectF& r, const QColor& color)
{
    p.fillRect(r, color);
}

// Our own state icons, drawn in white so that the level tint gives them their colour.
void dibujarIcono(QPainter& p, int estado)
{
    const QRectF r(0, 0, LADO_ICONO, LADO_ICONO);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The numbers follow the order of estados[] in the constructor: 0 lobby, 1 duenio, 2 jugando,
    // and 3, espectador, which falls to the default.
    switch (estado) {
    case 0: // in the lobby: a disc
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        break;
    case 1: { // owns a table: a crown
        QPainterPath c;
        c.moveTo(1, 12);
        c.lineTo(1, 4);
        c.lineTo(4.5, 7.5);
        c.lineTo(7, 2);
        c.lineTo(9.5, 7.5);
        c.lineTo(13, 4);
        c.lineTo(13, 12);
        c.closeSubpath();
        p.drawPath(c);
        break;
    }
    case 2: // playing: two cards
        // The cards turn about the middle of the icon. Rotations add up, so -15 followed by 30
        // leaves the second card at +15 degrees; restore() undoes both and the shift.
        p.save();
        p.translate(7, 7);
        p.rotate(-15);
        p.drawRoundedRect(QRectF(-5.5, -6, 7, 10), 1.5, 1.5);
        p.rotate(30);
        p.drawRoundedRect(QRectF(-1.5, -5, 7, 10), 1.5, 1.5);
        p.restore();
        break;
    default: { // watching: an eye
        // Cutting the pupil out is costly and the same for every row: it is done once.
        static const QPainterPath ojoAbierto = [] {
            QPainterPath ojo;
            ojo.moveTo(0.5, 7);
            // A quadratic curve goes only halfway to its control point: with ends at y 7, the
            // controls at -1 and 15 give lids that reach 3 and 11, inside the icon.
            ojo.quadTo(7, -1, 13.5, 7);
            ojo.quadTo(7, 15, 0.5, 7);
            QPainterPath pupila;
            pupila.addEllipse(QPointF(7, 7), 2.2, 2.2);
            return ojo.subtracted(pupila);
        }();
        p.drawPath(ojoAbierto);
        break;
    }
    }
}

} // namespace

clipJugadorConectado::clipJugadorConectado(double ancho, platform::View* parent)
    : platform::View(QStringLiteral("clipJugadorConectado"), parent)
{
    const QRectF caja(0, 0, ancho, ALTO);
    // The fill leaves out the top unit of the row, which shows as a thin line between neighbours.
    const auto estado = [this, caja](const char* nombre, QColor color) {
        addState(QString::fromLatin1(nombre), caja,
                 [caja, color](QPainter& p) { fondoFila(p, caja.adjusted(0, 1, 0, 0), color); });
    };
    // Alpha 1 of 255 cannot be seen, yet the frame still paints its area.
    estado("normal", QColor(0, 0, 0, 1));
    estado("mouseover", QColor(255, 255, 255, 34));
    estado("pressed", QColor(255, 255, 255, 60));
    estado("selected", QColor(0xF2, 0xA2, 0x26, 110));

    icono_ = new platform::View(QStringLiteral("icono"), this);
    const QRectF rIcono(0, 0, LADO_ICONO, LADO_ICONO);
    // setJugador() picks the frame with the player's state in lower case, so these names have to
    // match that text.
    const char* estados[] = {"lobby", "duenio", "jugando", "espectador"};
    for (int i = 0; i < 4; ++i)
        icono_->addState(QString::fromLatin1(estados[i]), rIcono, [i](QPainter& p) { dibujarIcono(p, i); });
    icono_->setPos(5, (ALTO - LADO_ICONO) / 2);

    TextoUI::Formato f;
    f.tamanio = 12;
    // The label leaves 24 free on both sides. In a row 200 wide it covers 24 to 176, and the
    // blocked mark stands at 180 to 194.
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, QRectF(24, 2, ancho - 48, ALTO - 4), f);

    bloq_ = new platform::View(QStringLiteral("bloq"), this);
    const QRectF rBloq(0, 0, 14, 14);
    bloq_->setPainter(rBloq, [rBloq](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::peligro(), 2.2));
        p.setBrush(Qt::NoBrush);
        const QRectF c = rBloq.adjusted(2, 2, -2, -2);
        p.drawEllipse(c);
        // The circle has radius 5 and meets the diagonal about 1.5 in from the corner on each
        // axis; drawing the bar in by 1.8 keeps its ends on the ring.
        p.drawLine(c.topLeft() + QPointF(1.8, 1.8), c.bottomRight() - QPointF(1.8, 1.8));
    });
    bloq_->setPos(ancho - 20, (ALTO - 14) / 2);
    bloq_->setVisible(false);

    // The row itself, not its label or icons, becomes the target of the mouse events.
    setMouseChildren(false);
    setHandCursor(true);
    namespace ViewEvents = platform::ViewEvents;
    addEventListener(ViewEvents::MOUSE_OVER, this,
                     [this](const platform::Event&) { gotoState("mouseover"); });
    addEventListener(ViewEvents::MOUSE_DOWN, this, [this](const platform::Event&) { gotoState("pressed"); });
    addEventListener(ViewEvents::MOUSE_OUT, this, [this](const platform::Event&) { mostrarReposo(); });
    addEventListener(ViewEvents::MOUSE_UP, this, [this](const platform::Event&) { mostrarReposo(); });
    setVisible(false);
}

void clipJugadorConectado::mostrarReposo()
{
    gotoState(selected_ ? "selected" : "normal");
}

void clipJugadorConectado::select(bool on)
{
    // Takes effect at once, replacing a hover or pressed frame.
    selected_ = on;
    mostrarReposo();
}

void clipJugadorConectado::setJugador(Jugador* j)
{
    setVisible(false);
    // The selection is left alone: a reused row stays selected until select(false). The pointer is
    // weak, so jugador() turns null if the player is deleted, though the row keeps its drawn texts
    // until the next call.
    jugador_ = j;
    if (!j)
        return;
    // Nicknames are other players' texts: plain text only.
    etiqueta_->setText(j->nickname());
    icono_->gotoState(j->fullEstado().toLower());
    icono_->setTint(getColorForLevel(j->letraNivel()), 1.0);
    bloq_->setVisible(j->bloqueado());
    setVisible(true);
}

QColor clipJugadorConectado::getColorForLevel(const QString& letra)
{
    static const struct {
        const char* letra;
        unsigned color;
    } tabla[] = {{"A", 0x7F2BBA}, {"B", 0x009ADA}, {"C", 0x70A63B}, {"D", 0xDB9943}, {"E", 0xBB0055}};
    // The comparison is exact: "A" gives its violet, while "a", an empty text or an unknown letter
    // gives white.
    for (const auto& t : tabla)
        if (letra == QLatin1String(t.letra))
            return QColor::fromRgb(t.color);
    return QColor::fromRgb(0xFFFFFF);
}
