/*
 * Turns the server messages peculiar to Hokm into calls on the table scene. setUpTrickGame
 * registers a handler for each extra message code, LecturaHokm parses the fields, and the netHokm_
 * and netTrick_ calls carry the values on; what is not overridden stays with TrickGameDealer.
 * Handlers that need the Hokm scene look it up by cast on each message and skip the update when
 * that gives null.
 */
#include "trickgame/hokm/HokmDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "trickgame/hokm/HokmMesaScene.h"
#include "trickgame/hokm/LecturaHokm.h"
#include "trickgame/tute/LecturaTute.h"
#include "trickgame/tute/RoboMazo.h"

using CE = ComunicacionEventJuego;

HokmMesaScene* HokmDealer::hokmDelegate() const
{
    return dynamic_cast<HokmMesaScene*>(mesaDelegate());
}

void HokmDealer::setUpTrickGame()
{
    // The base registers first, because its stock level handler is dropped and replaced further
    // down.
    TrickGameDealer::setUpTrickGame();
    escuchar(CE::EVENT_CARTAS_HAKEM, static_cast<Manejador>(&HokmDealer::cbCartasHakem));
    escuchar(CE::EVENT_PUNTOS_RONDA, static_cast<Manejador>(&HokmDealer::cbPuntajeRonda));
    // One handler per code: the stock level takes the place of the trick game's balance.
    dejarDeEscuchar(CE::EVENT_NIVEL_MAZO);
    escuchar(CE::EVENT_NIVEL_MAZO, static_cast<Manejador>(&HokmDealer::cbNivelMazo));
}

void HokmDealer::tearDownTrickGame()
{
    dejarDeEscuchar(CE::EVENT_PUNTOS_RONDA);
    dejarDeEscuchar(CE::EVENT_CARTAS_HAKEM);
    dejarDeEscuchar(CE::EVENT_NIVEL_MAZO);
    TrickGameDealer::tearDownTrickGame();
}

void HokmDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    TrickGameDealer::cbAvisoAccion(e);
    // Once the base has dealt with the played card, the same message is read again for draws from
    // the stock.
    RoboMazo::pasar(trickGameDelegate(), e);
}

void HokmDealer::cbNivelMazo(const ComunicacionEvent& e)
{
    if (HokmMesaScene* d = hokmDelegate())
        d->netHokm_nivelMazo(ArgumentosMensaje(e.data).entero(0, LimitesDealer::PUNTOS));
}

void HokmDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    HokmMesaScene* d = hokmDelegate();
    if (!d)
        return;
    // Each count becomes a row of one text, the shape netTrick_puntosContrato takes: 4 and 2 hands
    // travel as {{"4"}, {"2"}}.
    QList<QStringList> valores;
    for (int v : LecturaHokm::leerManos(e.data))
        valores << QStringList{QString::number(v)};
    // At once: Hokm's hands do not wait as the trick game's scores do.
    d->netTrick_puntosContrato(0, {}, valores, false);
}

// The empty override keeps the base's balance handling from running at a Hokm table.
void HokmDealer::cbDiferenciaSaldo(const ComunicacionEvent&) {}

void HokmDealer::cbCartasHakem(const ComunicacionEvent& e)
{
    HokmMesaScene* d = hokmDelegate();
    const LecturaHokm::Hakem h = LecturaHokm::leerHakem(e.data);
    if (!d)
        return;
    // An id that gives no player drops the message whole, so neither the crown nor the cards
    // change.
    if (Jugador* hakem = jugadorDe(h.jugador, e))
        d->netHokm_setHakem(hakem, h.cartas);
}

void HokmDealer::cbPuntajeRonda(const ComunicacionEvent& e)
{
    if (HokmMesaScene* d = hokmDelegate())
        d->netHokm_puntosRonda(LecturaHokm::leerPuntos(e.data), LecturaHokm::leerValores(e.data));
}

void HokmDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    // Only a first field of "PT" is a trump request and ends here; anything else, an empty message
    // included, goes to the base.
    if (!e.data.isEmpty() && e.data.first() == QLatin1String("PT")) {
        if (HokmMesaScene* d = hokmDelegate())
            d->netHokm_pedirMuestra();
        return;
    }
    TrickGameDealer::cbHabilitarPeticiones(e);
}
