/*
 * Translates between Hearts server messages and the table scene. Setup registers six event codes
 * on top of the base dealer's work, and teardown drops the same six. A handler looks the scene up
 * anew for its event, reads the text arguments it needs, resolves the player where one is named
 * and forwards the result; without a Hearts scene the event is dropped. Plays and passes go out as
 * one kind of request told apart by its first word, and the same two words mark incoming requests
 * and notices.
 */
#include "trickgame/copas/CopasDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/TrickGameNetMsg.h"
#include "trickgame/copas/CopasMesaScene.h"

#include <array>

namespace {

using CE = ComunicacionEventJuego;

// Pairs an event code with its handler so that setup can register them all in one loop.
struct EscuchaCopas {
    QLatin1StringView codigo;
    void (CopasDealer::*cb)(const ComunicacionEvent&);
};

} // namespace

CopasMesaScene* CopasDealer::copasDelegate() const
{
    return qobject_cast<CopasMesaScene*>(trickGameDelegate());
}

void CopasDealer::setUpTrickGame()
{
    TrickGameDealer::setUpTrickGame();
    // Each table sets its own markers up: a table joined later in the run starts again.
    marcadoresSeteados_ = false;
    const std::array<EscuchaCopas, 6> escuchas{{
        {CE::EVENT_PUNTOS_RONDA, &CopasDealer::cbPuntos},
        {CE::EVENT_AVISO_MOON, &CopasDealer::cbAvisoMoon},
        {CE::EVENT_ANIMACION_ROMPE_CORAZONES, &CopasDealer::cbAvisoRompeCorazon},
        {CE::EVENT_ANIMACION_DAMA_DE_PICA, &CopasDealer::cbAvisoDamaPica},
        {CE::EVENT_GANADORES_ORDENADOS, &CopasDealer::cbGanadoresOrdenados},
        {CE::EVENT_AVISO_CARTAS_PASADAS_JUGADOR, &CopasDealer::cbAvisoCartasRecibidas},
    }};
    // The cast turns a pointer to a CopasDealer member into the handler type that escuchar takes;
    // it holds because the object registering is itself a CopasDealer.
    for (const EscuchaCopas& x : escuchas)
        escuchar(x.codigo, static_cast<Manejador>(x.cb));
}

void CopasDealer::tearDownTrickGame()
{
    TrickGameDealer::tearDownTrickGame();
    // Must name the same codes as the table in setUpTrickGame: a code added there needs its entry
    // here too, or its listener outlasts the table.
    for (QLatin1StringView c : {CE::EVENT_PUNTOS_RONDA, CE::EVENT_AVISO_MOON,
                                CE::EVENT_ANIMACION_ROMPE_CORAZONES, CE::EVENT_ANIMACION_DAMA_DE_PICA,
                                CE::EVENT_GANADORES_ORDENADOS, CE::EVENT_AVISO_CARTAS_PASADAS_JUGADOR})
        dejarDeEscuchar(c);
}

void CopasDealer::tirarCarta(const Carta& carta)
{
    enviar(TrickGameNetMsg::MSG_PETICION, {QString(TIRAR), carta.palo, carta.valor});
}

void CopasDealer::pasarCartas(const QList<Carta>& cartas)
{
    // The request is one flat list: passing three cards gives seven arguments, the word and then
    // three suit and value pairs.
    QStringList args{QString(PASAR)};
    for (const Carta& c : cartas)
        args << c.palo << c.valor;
    enviar(TrickGameNetMsg::MSG_PETICION, args);
}

void CopasDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    CopasMesaScene* d = copasDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    // What follows the word depends on it: for a play the playable cards start at argument 1, for
    // a pass argument 1 is the number of cards to choose, read within the CUENTA limits.
    if (a.texto(0) == TIRAR)
        d->netTrick_habilitarCartas(leerCartas(e.data, 1));
    else if (a.texto(0) == PASAR)
        d->netCopas_habilitarPasarCartas(a.entero(1, LimitesTrick::CUENTA));
    else
        qCDebug(lcDealer) << "Hearts request skipped: unknown request word";
}

void CopasDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    CopasMesaScene* d = copasDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    if (a.texto(0) == TIRAR) {
        // Word, player, suit and value make four arguments; a shorter notice is dropped before the
        // card is read from index 2.
        if (!a.hay(4)) {
            qCDebug(lcDealer) << "Hearts play skipped: too few arguments";
            return;
        }
        const std::optional<Carta> c =
            LectorCartas::cartaEn(e.data, 2, LectorCartas::trick(baraja()), "1011");
        // An unreadable card drops the whole notice, so the scene never receives a play without a
        // card.
        if (!c)
            return;
        if (Jugador* j = jugadorDe(a.texto(1), e))
            d->netTrick_tirarCarta(j, *c);
    } else if (a.texto(0) == PASAR) {
        // The passer is argument 1 and the cards run from index 2 to the end.
        if (Jugador* j = jugadorDe(a.texto(1), e))
            d->netCopas_avisoCartasPasadas(j, leerCartas(e.data, 2));
    } else {
        qCDebug(lcDealer) << "Hearts notice skipped: unknown request word";
    }
}

// Left empty on purpose of the override: this event changes nothing at a Hearts table.
void CopasDealer::cbPuntosContrato(const ComunicacionEvent&) {}

void CopasDealer::cbPuntos(const ComunicacionEvent& e)
{
    CopasMesaScene* d = copasDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a.texto(0), e);
    if (!j)
        return;
    // The markers have to exist before a score can be put on one, so the first score sets them up.
    // The flag is tested after the player is resolved, so an event for an unknown player does not
    // use it up.
    if (!marcadoresSeteados_) {
        marcadoresSeteados_ = true;
        d->netCopas_setupMarcadores();
    }
    d->netCopas_setPuntaje(j, a.entero(1, LimitesDealer::PUNTOS));
}

void CopasDealer::cbAvisoMoon(const ComunicacionEvent& e)
{
    // value(0) gives an empty text when the event has no arguments, where indexing would go out of
    // range.
    if (CopasMesaScene* d = copasDelegate())
        if (Jugador* j = jugadorDe(e.data.value(0), e))
            d->netCopas_avisoMoon(j);
}

void CopasDealer::cbAvisoRompeCorazon(const ComunicacionEvent&)
{
    if (CopasMesaScene* d = copasDelegate())
        d->netCopas_avisoRompeCorazon();
}

void CopasDealer::cbAvisoDamaPica(const ComunicacionEvent&)
{
    if (CopasMesaScene* d = copasDelegate())
        d->netCopas_avisoDamaPica();
}

void CopasDealer::cbGanadoresOrdenados(const ComunicacionEvent& e)
{
    if (CopasMesaScene* d = copasDelegate())
        d->netCopas_ganadoresOrdenados(e.data);
}

void CopasDealer::cbAvisoCartasRecibidas(const ComunicacionEvent& e)
{
    // There is no request word in this event, so the player is argument 0 and the cards start at
    // 1, one place earlier than in the pass notice.
    if (CopasMesaScene* d = copasDelegate())
        if (Jugador* j = jugadorDe(e.data.value(0), e))
            d->netCopas_avisoCartasRecibidas(j, leerCartas(e.data, 1));
}
