#include "JuegoParticular/UI/LayoutParticularJuego.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "UI/mesa/MesaRedonda.h"

namespace {
// The backdrop sits in the middle of the area, between the seats.
constexpr QPointF SITIO_MESA(75, 95);
} // namespace

LayoutParticularJuego::LayoutParticularJuego(platform::View* parent)
    : platform::View(QStringLiteral("juegoParticular"), parent)
{
    mesaRedonda_ = add(new MesaRedonda());
    mesaRedonda_->setPos(SITIO_MESA);
}

BazaPropiaParticularJuego* LayoutParticularJuego::bazaPropia() const
{
    return child<BazaPropiaParticularJuego>(QStringLiteral("bazaPropia"));
}

void LayoutParticularJuego::setUp(Mesa* mesa)
{
    mesa_ = mesa;
}

void LayoutParticularJuego::tearDown()
{
    mesa_ = nullptr;
}

void LayoutParticularJuego::limpiarMesa() {}

void LayoutParticularJuego::limpiarPuntos() {}

void LayoutParticularJuego::nuevaRonda(const QList<Carta>*) {}

void LayoutParticularJuego::turnoJugador(int) {}

void LayoutParticularJuego::terminoTurnoJugador() {}
