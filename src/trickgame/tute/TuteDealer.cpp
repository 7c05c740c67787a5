/*
 * Links Tute's server messages to its table scene: the handlers read the fields into plain values
 * and hand them to the scene, and enviarCanto sends the user's announcements the other way. The
 * handlers added in setUpTrickGame are removed in tearDownTrickGame. Two overrides share their
 * message with the trick game and also call the base, each in its own order.
 */
#include "trickgame/tute/TuteDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"
#include "trickgame/tute/LecturaTute.h"
#include "trickgame/tute/RoboMazo.h"
#include "trickgame/tute/TuteMesaScene.h"
#include "trickgame/tute/TuteNetMsg.h"

using CE = ComunicacionEventJuego;

TuteMesaScene* TuteDealer::tuteDelegate() const
{
    // Looked up at each call and null for another kind of scene, so callers test it.
    return dynamic_cast<TuteMesaScene*>(mesaDelegate());
}

void TuteDealer::setUpTrickGame()
{
    // The base comes first: its own handler for the stock-level code must be in place before it is
    // removed below.
    TrickGameDealer::setUpTrickGame();
    escuchar(CE::EVENT_PUNTOS_RONDA, static_cast<Manejador>(&TuteDealer::cbPuntajeRonda));
    escuchar(CE::EVENT_AVISO_CANTO, static_cast<Manejador>(&TuteDealer::cbAvisoCanto));
    // One handler per code: the stock level takes the place of the trick game's balance.
    dejarDeEscuchar(CE::EVENT_NIVEL_MAZO);
    escuchar(CE::EVENT_NIVEL_MAZO, static_cast<Manejador>(&TuteDealer::cbNivelMazo));
}

void TuteDealer::tearDownTrickGame()
{
    dejarDeEscuchar(CE::EVENT_PUNTOS_RONDA);
    dejarDeEscuchar(CE::EVENT_AVISO_CANTO);
    dejarDeEscuchar(CE::EVENT_NIVEL_MAZO);
    TrickGameDealer::tearDownTrickGame();
}

void TuteDealer::enviarCanto(const QString& tipo)
{
    enviar(TuteNetMsg::MSG_CANTO_TUTE, {tipo});
}

void TuteDealer::cbNivelMazo(const ComunicacionEvent& e)
{
    if (TuteMesaScene* d = tuteDelegate())
        d->netTute_nivelMazo(ArgumentosMensaje(e.data).entero(0, LimitesDealer::PUNTOS));
}

void TuteDealer::cbDiferenciaSaldo(const ComunicacionEvent&) {}

void TuteDealer::cbAvisoCanto(const ComunicacionEvent& e)
{
    TuteMesaScene* d = tuteDelegate();
    const std::optional<LecturaTute::AvisoCanto> aviso = LecturaTute::leerCanto(e.data);
    if (!d || !aviso)
        return;
    if (Jugador* j = jugadorDe(aviso->jugador, e))
        d->netTute_procesarCanto(j, aviso->tipo, aviso->cartas);
}

void TuteDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    // The announcements go to the scene first, one call each. The base then gets a new event of
    // the same type with what is left, also when there is no Tute scene: C, O, 1, TC, x becomes
    // TC, x.
    const LecturaTute::Peticiones p = LecturaTute::leerPeticiones(e.data);
    if (TuteMesaScene* d = tuteDelegate())
        for (const LecturaTute::Canto& c : p.cantos)
            d->netTute_habilitarCanto(c.tipo, c.cantidad);
    TrickGameDealer::cbHabilitarPeticiones(ComunicacionEvent(e.type, p.resto));
}

void TuteDealer::cbPuntajeRonda(const ComunicacionEvent& e)
{
    const LecturaTute::PuntosRonda p = LecturaTute::leerPuntosRonda(e.data);
    if (TuteMesaScene* d = tuteDelegate())
        d->netTute_puntajeRonda(p.a1, p.b1, p.a2, p.b2);
}

void TuteDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    // The card played is handled before the draw that replaces it. The draw needs only a
    // trick-game scene, not a Tute one.
    TrickGameDealer::cbAvisoAccion(e);
    RoboMazo::pasar(trickGameDelegate(), e);
}

void TuteDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    // The base is not called: here the message carries the pause and the hands won by each side.
    const LecturaTute::ManosGanadas m = LecturaTute::leerManosGanadas(e.data);
    if (TuteMesaScene* d = tuteDelegate())
        d->netTute_ManosGanadas(m.ms, m.manosA, m.manosB);
}
