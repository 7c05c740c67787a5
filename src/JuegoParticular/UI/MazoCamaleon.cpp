/*
 * Draws the stock as three tilted backs, lets the user press it to draw a card, and flies backs to
 * a seat when a player draws. A press goes to the table's delegate when the active rules allow it.
 * A flight is a chain of timers: jugadorRobaCartas creates hidden backs, paso launches one per
 * call and schedules the next, and limpiar deletes them after the last. pendiente_ holds the one
 * timer outstanding, so cancelling it halts the chain.
 */
#include "JuegoParticular/UI/MazoCamaleon.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/LimitesMano.h"
#include "JuegoParticular/UI/OpcionesTween.h"
#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "config/Configuracion.h"
#include "core/Factory.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Tween.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

using platform::View;

namespace {
// Landing point by seat, in this view's own coordinates; 0, which stands when there is no area,
// takes the default point like the remaining seats.
QPointF destino(int puesto)
{
    switch (puesto) {
    case 3:
        return {741, 106};
    case 4:
        return {-251, 140};
    default:
        return {268, -180};
    }
}
} // namespace

MazoCamaleon::MazoCamaleon(View* parent) : View(QStringLiteral("mazoCamaleon"), parent)
{
    // The pile of backs that the user presses, under the template.
    auto* pila = new View(QStringLiteral("pila"), this);
    for (int i = 0; i < 3; ++i) {
        CartaJuego* dorso = CartaJuego::deLaFamilia();
        pila->addChild(dorso);
        dorso->setPos(122.5 + 2 * i, 135.9 - 2 * i);
        dorso->setRotationDeg(-13);
        dorso->setScaleXY(0.675);
        dorso->setMouseChildren(false);
    }
    // Kept hidden: it has the pose of the lowest back of the pile, and each flying back copies its
    // position, rotation and scale from it.
    cartaAbajo_ = CartaJuego::deLaFamilia();
    cartaAbajo_->setName(QStringLiteral("cartaAbajo"));
    addChild(cartaAbajo_);
    cartaAbajo_->setPos(122.5, 135.9);
    cartaAbajo_->setRotationDeg(-13);
    cartaAbajo_->setScaleXY(0.675);
    cartaAbajo_->setVisible(false);
    flecha_ = new View(QStringLiteral("flecha"), this);
    flecha_->setPainter(QRectF(-14, -22, 28, 26), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath f;
        f.moveTo(-6, -22);
        f.lineTo(6, -22);
        f.lineTo(6, -8);
        f.lineTo(13, -8);
        f.lineTo(0, 4);
        f.lineTo(-13, -8);
        f.lineTo(-6, -8);
        f.closeSubpath();
        p.setPen(QPen(QColor(0x7A, 0x46, 0x00), 1.5));
        p.setBrush(QColor(0xFF, 0xC2, 0x2E));
        p.drawPath(f);
    });
    flecha_->setPos(140, 100);
    flecha_->setMouseEnabled(false);
    flecha_->setVisible(false);
}

MazoCamaleon::~MazoCamaleon()
{
    platform::Services::scheduler().cancel(pendiente_);
}

LayoutParticularJuego* MazoCamaleon::area() const
{
    return qobject_cast<LayoutParticularJuego*>(parentView());
}

void MazoCamaleon::habilitarRobarCarta()
{
    flecha_->setVisible(true);
    // The arrow returns on each call but the listener is added once; a second one would send two
    // draw requests for one press. It stays after the arrow goes, so the rules are asked at the
    // moment of the press.
    if (escuchando_)
        return;
    escuchando_ = true;
    setHandCursor(true);
    addEventListener(platform::ViewEvents::MOUSE_DOWN, this, [this](const platform::Event&) {
        ReglasManoRumy* reglas = ReglasManoRumy::activas();
        if (!reglas || !reglas->puedeRobarCarta)
            return;
        if (LayoutParticularJuego* a = area())
            if (RumyMesaDelegate* d = a->rumyDelegate())
                d->rumyMesa_robarCarta();
        quitarFlecha();
    });
}

void MazoCamaleon::quitarFlecha()
{
    flecha_->setVisible(false);
}

void MazoCamaleon::cancelarAnimacion()
{
    platform::Services::scheduler().cancel(pendiente_);
    pendiente_ = 0;
    limpiar();
}

void MazoCamaleon::jugadorRobaCartas(Jugador* jugador, int cantidad)
{
    cancelarAnimacion();
    cantidad_ = std::clamp(cantidad, 0, LimitesMano::MAX_CARTAS);
    volados_ = 0;
    puesto_ = 0;
    if (LayoutParticularJuego* a = area())
        puesto_ = a->puestoDe(jugador);
    // All backs are made up front and launched last to first. With 3 cards they leave at 250, 550
    // and 850 ms as indexes 2, 1 and 0, and are deleted at 1550 ms.
    for (int i = 0; i < cantidad_; ++i) {
        CartaJuego* c = CartaJuego::deLaFamilia();
        c->setPos(cartaAbajo_->pos());
        c->setRotationDeg(cartaAbajo_->rotationDeg());
        c->setScaleX(cartaAbajo_->scaleX());
        c->setScaleY(cartaAbajo_->scaleY());
        c->setVisible(false);
        c->setMouseEnabled(false);
        addChild(c);
        volando_.append(c);
    }
    // Nothing to fly: nothing is scheduled (a count of 0 would never reach its end).
    if (cantidad_ > 0)
        pendiente_ = platform::Services::scheduler().callLater(
            PRIMER_VUELO_MS, [this] { paso(); }, this);
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QStringLiteral("reparteCarta1"));
}

void MazoCamaleon::paso()
{
    pendiente_ = 0;
    const int i = cantidad_ - volados_ - 1;
    if (i >= 0 && i < volando_.size())
        if (CartaJuego* c = volando_[i]) {
            const QPointF d = destino(puesto_);
            // bounded(120.0) gives 0 up to but not including 120, so the final angle is a whole
            // number from 60 to 180 degrees.
            const double giro = std::ceil(QRandomGenerator::global()->bounded(120.0)) + 60;
            c->setVisible(true);
            platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS, {.x = d.x(), .y = d.y(), .rotation = giro},
                                opcionesTween(platform::Ease::CubicIn));
        }
    // Counted even when the back no longer exists, so the chain still reaches its end.
    ++volados_;
    platform::Scheduler& reloj = platform::Services::scheduler();
    if (volados_ >= cantidad_)
        pendiente_ = reloj.callLater(
            LIMPIEZA_MS, [this] { limpiar(); }, this);
    else
        pendiente_ = reloj.callLater(
            ENTRE_VUELOS_MS, [this] { paso(); }, this);
}

void MazoCamaleon::limpiar()
{
    pendiente_ = 0;
    // A back destroyed elsewhere leaves a null QPointer, and deleting null does nothing.
    for (const QPointer<CartaJuego>& c : volando_)
        delete c.data();
    volando_.clear();
}
