/*
 * Decides which clocks run when a turn starts or ends, and drives them through the frame. A new
 * turn first ends the others where the rules ask for it, then starts either the user's countdown
 * or one seat's clock.
 */
#include "UI/mesa/TurnosMesa.h"

#include "UI/Idioma.h"
#include "config/Configuracion.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Sound.h"

namespace {
constexpr int PUESTOS = 6;

bool terminarTodos()
{
    // With no rules registered, a new turn ends all the others.
    return !MesaRules::registradas() || MesaRules::instance().terminarTodosLosTurnos();
}

bool esUsuario(const Jugador* jugador)
{
    return Usuario::configurado() && Usuario::soyYo(jugador);
}
} // namespace

void TurnosMesa::nuevoTurno(Jugador* jugador, int segundos)
{
    marco_.empiezaJuego();
    if (!jugador) {
        qCDebug(lcMesa) << "turn of no player skipped";
        return;
    }
    const int puesto = marco_.puestoDe(jugador);
    const bool todos = terminarTodos();
    // A player without a seat has puesto 0, which matches no p, so all six seats are ended.
    if (todos)
        for (int p = 1; p <= PUESTOS; ++p)
            if (p != puesto)
                marco_.terminoTurnoPuesto(p);
    // Tested before the seat range, so the user gets the notice and countdown whatever seat
    // puestoDe returned.
    if (esUsuario(jugador)) {
        if (Configuracion::SONIDO_ON())
            platform::Services::sound().play(QString::fromLatin1(SONIDO_TURNO), VOLUMEN_TURNO);
        marco_.mensajeJuego(Idioma::getEtiqueta("teToca") + QLatin1Char('!'), QString());
        marco_.turnoPropio(segundos);
        return;
    }
    if (todos)
        marco_.terminoTurnoPropio();
    if (puesto < 1 || puesto > PUESTOS) {
        qCDebug(lcMesa) << "turn of a player without a seat: no clock";
        return;
    }
    marco_.turnoPuesto(puesto, segundos);
}

void TurnosMesa::terminaTurno(Jugador* jugador)
{
    if (!jugador)
        return;
    if (esUsuario(jugador)) {
        marco_.mensajeJuego(QString(), QString());
        marco_.terminoTurnoPropio();
        return;
    }
    const int puesto = marco_.puestoDe(jugador);
    if (puesto >= 1 && puesto <= PUESTOS)
        marco_.terminoTurnoPuesto(puesto);
}
