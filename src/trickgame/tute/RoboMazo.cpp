/*
 * Carries the draw attached to a played card from the message to the scene. The first field names
 * the player, and without a scene, a draw or a known player nothing happens.
 */
#include "trickgame/tute/RoboMazo.h"

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/tute/LecturaTute.h"

void RoboMazo::pasar(TrickGameMesaScene* escena, const ComunicacionEvent& e)
{
    if (!escena || e.data.size() <= 3)
        return;
    const LecturaTute::Robo robo = LecturaTute::leerRobo(e.data);
    if (!robo.hayRobo)
        return;
    if (Jugador* j = TrickGameDealer::jugadorDe(e.data.first(), e))
        escena->netTrick_jugadorRobaCarta(j, robo.carta);
}
