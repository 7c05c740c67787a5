/*
 * Carries the upcard offer between the server and the Gin scene, using one message code for the
 * offer, the players' answers and the user's own reply.
 */
#include "conga/ginrummy/GinRummyDealer.h"

#include "conga/CongaNetMsg.h"
#include "conga/ginrummy/GinRummyScene.h"
#include "platform/Log.h"

namespace {
const QString TOMA = QStringLiteral("1");
const QString PASA = QStringLiteral("0");
} // namespace

GinRummyScene* GinRummyDealer::ginRummyDelegate() const
{
    return dynamic_cast<GinRummyScene*>(congaGameDelegate());
}

void GinRummyDealer::setUpConga()
{
    CongaDealer::setUpConga();
    escuchar(CongaNetMsg::MSG_GIN_ROBAR_POZO, static_cast<Manejador>(&GinRummyDealer::cbRobarPozo));
}

void GinRummyDealer::tearDownCongaGame()
{
    CongaDealer::tearDownCongaGame();
    dejarDeEscuchar(CongaNetMsg::MSG_GIN_ROBAR_POZO);
}

void GinRummyDealer::cbRobarPozo(const ComunicacionEvent& e)
{
    GinRummyScene* escena = ginRummyDelegate();
    if (!escena)
        return;
    // No fields means an offer to the user. Otherwise the first field is the player and the second
    // the answer, so a player's id followed by "1" is a take, while a missing second field reads
    // as a pass.
    if (e.data.isEmpty()) {
        escena->netGin_avisoRobarPozo();
        return;
    }
    Jugador* jugador = jugadorDe(e.data.at(0), e);
    if (!jugador)
        return;
    escena->netGin_avisoRespuestaRobarPozo(jugador, e.data.value(1) == TOMA);
}

void GinRummyDealer::enviarRespuestaRobarPozo(const QString& respuesta)
{
    enviar(CongaNetMsg::MSG_GIN_ROBAR_POZO, {respuesta == TOMA ? TOMA : PASA});
}
