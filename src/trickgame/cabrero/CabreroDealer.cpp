/*
 * Translates the game's server events into calls on the table scene. Set-up adds two handlers to
 * the inherited ones, and tear-down withdraws them before the base class does its own. Each
 * handler gives up when there is no scene, turns player ids into players with jugadorDe, and
 * passes the result on; scores travel as parallel lists in which one index means one player.
 */
#include "trickgame/cabrero/CabreroDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "model/Jugador.h"
#include "trickgame/cabrero/CabreroMesaScene.h"
#include "trickgame/cabrero/LecturaCabrero.h"

#include <QPointer>

using CE = ComunicacionEventJuego;

CabreroMesaScene* CabreroDealer::cabreroDelegate() const
{
    return dynamic_cast<CabreroMesaScene*>(mesaDelegate());
}

void CabreroDealer::setUpTrickGame()
{
    TuteDealer::setUpTrickGame();
    escuchar(CE::EVENT_JUGADOR_PIERDE_RONDA, static_cast<Manejador>(&CabreroDealer::cbJugadorPierdeRonda));
    escuchar(CE::EVENT_JUGADOR_PERDIO_PARTIDO,
             static_cast<Manejador>(&CabreroDealer::cbJugadorPierdePartido));
}

void CabreroDealer::tearDownTrickGame()
{
    dejarDeEscuchar(CE::EVENT_JUGADOR_PIERDE_RONDA);
    dejarDeEscuchar(CE::EVENT_JUGADOR_PERDIO_PARTIDO);
    TuteDealer::tearDownTrickGame();
}

void CabreroDealer::cbPuntajeRonda(const ComunicacionEvent& e)
{
    CabreroMesaScene* d = cabreroDelegate();
    if (!d)
        return;
    QList<Jugador*> jugadores;
    QList<int> parciales, totales;
    for (const LecturaCabrero::Marca& m : LecturaCabrero::leerPuntajeRonda(e.data)) {
        // A player that is not found still takes a place in the list, as null, so that the scores
        // stay aligned; the scene skips that entry in conAsiento.
        jugadores << jugadorDe(m.jugador, e);
        parciales << m.parcial;
        totales << m.total;
    }
    d->netCabrero_puntajeRonda(jugadores, parciales, totales);
}

void CabreroDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    CabreroMesaScene* d = cabreroDelegate();
    if (!d)
        return;
    const LecturaCabrero::PuntajeMano mano = LecturaCabrero::leerPuntajeMano(e.data);
    QList<Jugador*> jugadores;
    QList<int> puntos;
    for (const LecturaCabrero::Puntos& p : mano.puntos) {
        jugadores << jugadorDe(p.jugador, e);
        puntos << p.puntos;
    }
    // This call opens the losers window, so the hiding for a reconnection has to come after it.
    d->netCabrero_puntajeMano(mano.ms, jugadores, puntos);
    // Scores sent again after a reconnection: the window stays closed.
    if (mano.reconexion)
        d->netCabrero_ocultarPerdedores();
}

void CabreroDealer::cbJugadorPierdeRonda(const ComunicacionEvent& e)
{
    CabreroMesaScene* d = cabreroDelegate();
    if (!d)
        return;
    // No parallel list depends on these positions, so players that are not found are simply left
    // out.
    QList<Jugador*> jugadores;
    for (const QString& id : e.data)
        if (Jugador* j = jugadorDe(id, e))
            jugadores << j;
    d->netCabrero_jugadoresPierdenRonda(jugadores);
}

void CabreroDealer::cbJugadorPierdePartido(const ComunicacionEvent& e)
{
    CabreroMesaScene* d = cabreroDelegate();
    // value(0) gives an empty id, not an out-of-range access, when the event has no fields.
    Jugador* j = d ? jugadorDe(e.data.value(0), e) : nullptr;
    if (!j)
        return;
    // The scene's delayed calls end with its tear-down only.
    QPointer<CabreroMesaScene> escena = d;
    // The player may be destroyed during the 3000 ms wait, so it is held by a guarded pointer and
    // checked again when the call runs.
    QPointer<Jugador> eliminado = j;
    d->diferir(DEMORA_ELIMINADO_MS, [escena, eliminado] {
        if (escena && eliminado)
            escena->netCabrero_jugadorPierdePartido(eliminado);
    });
}
