// The meld, placing and cut side of the Conga hand.
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "UI/mesa/CartaJuego.h"
#include "conga/CongaNetMsg.h"
#include "conga/UI/CongaBaza.h"

// ---- melds ----

void CongaBaza::validarJuego(int, bool, const QList<Carta>&) {}

JuegoBuraco* CongaBaza::avisoExponerJuego(Jugador*, int, const QList<Carta>&)
{
    return nullptr;
}

void CongaBaza::deshabilitarLevantarJuegos() {}

void CongaBaza::avisoColocar(Jugador*, Jugador*, int, const QList<Carta>&, const QList<bool>&) {}

void CongaBaza::habilitarBajarJuegos() {}

void CongaBaza::habilitarColocar() {}

void CongaBaza::levantarJuego(JuegoBuraco*) {}

void CongaBaza::levantarInvalidos() {}

void CongaBaza::bajarJuego() {}

void CongaBaza::clickEnJuego(JuegoBuraco*) {}

void CongaBaza::clickCartaJuego(CartaJuego*) {}

void CongaBaza::clickBotonPasar() {}

bool CongaBaza::soltarEnJuego(const QPointF&)
{
    return false;
}

void CongaBaza::deshabilitarColocar() {}

QList<JuegoBuraco*>& CongaBaza::juegosDe(int puesto)
{
    return _matrizJuegos[puesto > 0 && puesto < CANT_PUESTOS ? puesto : 0];
}

CongaBaza::Posicion CongaBaza::posicionesJuegos(int puesto) const
{
    return puesto > 0 && puesto < CANT_PUESTOS ? _matrizPosicionesJuegos[puesto] : Posicion{};
}

JuegoBuraco* CongaBaza::obtenerJuegoMatriz(int, int) const
{
    return nullptr;
}

JuegoBuraco* CongaBaza::getJuegoJugador(int, int) const
{
    return nullptr;
}

CartaJuego* CongaBaza::recuperarCartaViejaJuego(const QList<QPointer<CartaJuego>>&, const Carta&)
{
    return nullptr;
}

void CongaBaza::desplegarJuegosMatriz(int, bool) {}

// ---- the cut ----

void CongaBaza::habilitarCortar() {}

void CongaBaza::cortaUsuario() {}

void CongaBaza::cortaJugador(Jugador*) {}

void CongaBaza::limpiarJuegos(int) {}

QString CongaBaza::textoCorte() const
{
    return {};
}

void CongaBaza::enviarCortar() {}

void CongaBaza::clickPozoCortar() {}
