/*
 * Adds the requirements badge and the picking up of feet to the Canasta table scene. Each step
 * works through the table area, found by casting the rummy view, and does nothing when that view
 * is of another kind. The badge is created on first request and found by name afterwards.
 */
#include "rumy/handandfoot/HandAndFootMesaScene.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "rumy/UI/LayoutRumy.h"
#include "rumy/VistaRumy.h"
#include "rumy/handandfoot/RequisitosHandAndFoot.h"

namespace {
constexpr auto NOMBRE_REQUISITOS = "requisitosHandAndFoot";
} // namespace

LayoutParticularJuego* HandAndFootMesaScene::area() const
{
    return dynamic_cast<LayoutParticularJuego*>(vistaRumy());
}

RequisitosHandAndFoot* HandAndFootMesaScene::requisitosHandAndFoot() const
{
    LayoutParticularJuego* a = area();
    if (!a)
        return nullptr;
    platform::View* lugar = a->child(QLatin1String(NOMBRE_REQUISITOS));
    if (auto* r = qobject_cast<RequisitosHandAndFoot*>(lugar))
        return r;
    // The badge takes the placeholder's name, so the next lookup finds the badge itself and
    // returns it at once.
    auto* r = new RequisitosHandAndFoot(QLatin1String(NOMBRE_REQUISITOS));
    if (lugar) {
        // The index is read while the placeholder is still a child, so the badge inherits its
        // place in the child order.
        a->addChildAt(r, a->childIndex(lugar));
        delete lugar;
    } else {
        a->addChild(r);
    }
    r->setPos(LayoutRumy::sitioDatos());
    return r;
}

void HandAndFootMesaScene::setUp(Juego* owner)
{
    CanastaMesaScene::setUp(owner);
    if (RequisitosHandAndFoot* r = requisitosHandAndFoot()) {
        r->setVisible(true);
        r->setCantJugadores(mesa() ? mesa()->maxJugadores() : 0);
    }
}

void HandAndFootMesaScene::rumy_repartirCartas(const QList<Carta>& cartas)
{
    CanastaMesaScene::rumy_repartirCartas(cartas);
    if (ManoRumy* m = manoRumy())
        m->avisoCantMuertos(mesa() ? mesa()->cantJugadores() : 0);
}

void HandAndFootMesaScene::net_userTakeFoot(const QList<Carta>& lista)
{
    LayoutParticularJuego* a = area();
    Jugador* usuario = Usuario::jugador();
    if (a && usuario)
        a->jugadorLevantaPie(usuario, int(lista.size()), &lista);
}

void HandAndFootMesaScene::net_playerTakeFoot(Jugador* jugador, int cantidad)
{
    // Only a count is known for another player, so no card list goes along.
    if (LayoutParticularJuego* a = area(); a && jugador)
        a->jugadorLevantaPie(jugador, cantidad, nullptr);
}
