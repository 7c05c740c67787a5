#pragma once

#include "../pantalla/ShellFixture.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"

// The lobby shell of the lobby tests, with the user's own player at hand.
class PropioTest : public ShellTest {
protected:
    Jugador* yo() const { return Usuario::jugador(); }
    void actualizar(const char* evento = Jugador::EVENT_UPDATED)
    {
        yo()->dispatchEvent(JugadorEvent(QString::fromLatin1(evento), yo()));
    }
    void vidas(int cantidad, double ms)
    {
        Usuario::setVidas(cantidad);
        Usuario::setTiempoProxVida(ms);
        actualizar(Jugador::EVENT_VIDAS_UPDATED);
    }
    void vip(int nivel)
    {
        Usuario::setVip(nivel);
        actualizar(Jugador::EVENT_VIP_UPDATED);
    }
};
