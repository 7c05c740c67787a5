/*
 * Turns the Spades messages into calls on the scene and sends the player's bid back. The scene is
 * found by a cast that gives null for a scene of another type, and the message then has no effect
 * here. Totals and results arrive side by side and are regrouped into a list of first numbers and
 * a list of second numbers, with one entry per side.
 */
#include "trickgame/spades/SpadesDealer.h"

#include "core/net/ArgumentosMensaje.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"
#include "trickgame/TrickGameNetMsg.h"
#include "trickgame/spades/SpadesMesaScene.h"

namespace {
// Fields of one bid notice in 1007: player id, first number, second number.
constexpr int CAMPOS_CONTRATO = 3;
} // namespace

SpadesMesaScene* SpadesDealer::spadesDelegate() const
{
    return qobject_cast<SpadesMesaScene*>(trickGameDelegate());
}

void SpadesDealer::enviarContrato(int n)
{
    enviar(TrickGameNetMsg::MSG_CONTRATO, {QString::number(n)});
}

void SpadesDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    if (!e.data.isEmpty() && e.data.first() == QLatin1String(SpadesMesaScene::PEDIR_CONTRATO)) {
        if (SpadesMesaScene* d = spadesDelegate())
            d->netSpades_pedirContrato();
        // Returns even without a scene, so the base does not get to see a bid request.
        return;
    }
    TrickGameDealer::cbHabilitarPeticiones(e);
}

void SpadesDealer::cbMuestra(const ComunicacionEvent& e)
{
    SpadesMesaScene* d = spadesDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    for (int i = 0; i < a.size(); i += CAMPOS_CONTRATO) {
        Jugador* j = jugadorDe(a.texto(i), e);
        if (!j)
            continue;
        const int primero = a.entero(i + 1, LimitesDealer::PUNTOS);
        const int segundo = a.entero(i + 2, LimitesDealer::PUNTOS);
        // The scene takes the two numbers in the reverse of the message's order: the second, then
        // the first.
        d->netSpades_setContrato(j, segundo, primero);
    }
}

void SpadesDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    // Fields 1 and 2 belong to one side, 4 and 5 to the other; 0 and 3 are not read.
    if (SpadesMesaScene* d = spadesDelegate())
        d->netSpades_puntosTotales({a.texto(1), a.texto(4)}, {a.texto(2), a.texto(5)});
}

void SpadesDealer::cbResultadosMano(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    // The whole seconds of the milliseconds, nothing subtracted.
    const int segundos = a.entero(0, LimitesDealer::CUENTA) / 1000;
    // Here the pairs lie four apart: fields 2 and 3, then 6 and 7.
    if (SpadesMesaScene* d = spadesDelegate())
        d->netSpades_resultadosMano(segundos, {a.texto(2), a.texto(6)}, {a.texto(3), a.texto(7)});
}
