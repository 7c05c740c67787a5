/*
 * Translates between the server's bidding messages and the Egyptian table scene. Bid requests and
 * bid notices are unpacked from the event's text fields and handed to the scene, and the player's
 * choice goes back as a contract message. Both handlers drop an event when the current scene is
 * not an Egyptian one.
 */
#include "trickgame/tarneeb/egypt/EgyptDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/TrickGameNetMsg.h"
#include "trickgame/tarneeb/egypt/EgyptMesaScene.h"

namespace {
using CE = ComunicacionEventJuego;
} // namespace

EgyptMesaScene* EgyptDealer::EgyptDelegate() const
{
    return qobject_cast<EgyptMesaScene*>(trickGameDelegate());
}

void EgyptDealer::setUpTrickGame()
{
    TarneebDealer::setUpTrickGame();
    escuchar(CE::EVENT_AVISO_CONTRATO, static_cast<Manejador>(&EgyptDealer::cbAvisoContrato));
}

void EgyptDealer::tearDownTrickGame()
{
    // Stops listening before the base tear-down, the reverse of the set-up order.
    dejarDeEscuchar(CE::EVENT_AVISO_CONTRATO);
    TarneebDealer::tearDownTrickGame();
}

void EgyptDealer::enviarContrato(int n, const QString& palo)
{
    enviar(TrickGameNetMsg::MSG_CONTRATO, {QString(PEDIR_CONTRATO), QString::number(n), palo});
}

void EgyptDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    // Other kinds of request keep Tarneeb's handling.
    if (e.data.value(0) != PEDIR_CONTRATO) {
        TarneebDealer::cbHabilitarPeticiones(e);
        return;
    }
    EgyptMesaScene* d = EgyptDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    // The fourth field is optional: without it, or with a text other than D, the request comes
    // without the right to double.
    d->netTarneeb_askContrato(a.entero(1, LimitesTrick::CUENTA), a.texto(2),
                              a.size() > 3 && a.texto(3) == DOBLE_PERMITIDO);
}

void EgyptDealer::cbAvisoContrato(const ComunicacionEvent& e)
{
    EgyptMesaScene* d = EgyptDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a.texto(0), e);
    // A null player is passed on too, because the scene still has to hide the bid window.
    d->netEgypt_AvisoBazas(j, a.texto(1), a.texto(2));
}
