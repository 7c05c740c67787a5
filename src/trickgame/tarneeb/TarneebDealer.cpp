/*
 * Turns Tarneeb's server messages into calls on the table scene and sends the user's bid back. A
 * request is told apart by the text in its first field, and one that is not Tarneeb's own goes on
 * to the base dealer. The handlers look the scene up afresh and leave out the Tarneeb step when
 * there is none. Set-up and tear-down must stay paired, since the bid and trick notice is
 * registered and released here and not by the base.
 */
#include "trickgame/tarneeb/TarneebDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/TrickGameNetMsg.h"
#include "trickgame/tarneeb/TarneebMesaScene.h"

namespace {
using CE = ComunicacionEventJuego;
} // namespace

TarneebMesaScene* TarneebDealer::TarneebDelegate() const
{
    return qobject_cast<TarneebMesaScene*>(trickGameDelegate());
}

void TarneebDealer::setUpTrickGame()
{
    TrickGameDealer::setUpTrickGame();
    escuchar(CE::EVENT_AVISO_CANTIDAD_BAZAS, static_cast<Manejador>(&TarneebDealer::cbAvisoBazas));
}

void TarneebDealer::tearDownTrickGame()
{
    TrickGameDealer::tearDownTrickGame();
    dejarDeEscuchar(CE::EVENT_AVISO_CANTIDAD_BAZAS);
}

void TarneebDealer::enviarContrato(int n, const QString&)
{
    // A pass goes out like a bid, as "CON" and "0". The suit is ignored in this form.
    enviar(TrickGameNetMsg::MSG_CONTRATO, {QString(PEDIR_CONTRATO), QString::number(n)});
}

void TarneebDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    TarneebMesaScene* d = TarneebDelegate();
    const QString pedido = e.data.value(0);
    if (d && pedido == PEDIR_CONTRATO) {
        // Field 1 becomes the minimum of the bid window.
        d->netTarneeb_askContrato(ArgumentosMensaje(e.data).entero(1, LimitesTrick::CUENTA));
        return;
    }
    if (d && pedido == PEDIR_MUESTRA) {
        d->netTarneeb_askMuestra();
        return;
    }
    TrickGameDealer::cbHabilitarPeticiones(e);
}

void TarneebDealer::cbRepartidor(const ComunicacionEvent& e)
{
    TrickGameDealer::cbRepartidor(e);
    // Passing no card after the base has handled the new dealer clears the trump of the hand
    // before.
    if (TarneebMesaScene* d = TarneebDelegate())
        d->netTrick_setMuestra(std::nullopt);
}

void TarneebDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    if (TarneebMesaScene* d = TarneebDelegate())
        d->netTarneeb_setTotalPuntos(a.entero(0, LimitesDealer::PUNTOS), a.entero(1, LimitesDealer::PUNTOS));
}

void TarneebDealer::cbResultadosMano(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    // Integer division drops the fraction before the margin comes off: 10500 gives 10 - 2 = 8. A
    // value under 3000 gives zero or less and is passed on as it is.
    const int segundos = a.entero(0, LimitesDealer::CUENTA) / 1000 - MARGEN_SEGUNDOS_RESULTADO;
    if (TarneebMesaScene* d = TarneebDelegate())
        d->netTarneeb_setPuntosMano(segundos, a.entero(1, LimitesDealer::PUNTOS),
                                    a.entero(2, LimitesDealer::PUNTOS));
}

void TarneebDealer::cbAvisoBazas(const ComunicacionEvent& e)
{
    TarneebMesaScene* d = TarneebDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    // The entries lie one after another in a flat list, so with six fields i takes 0 and 3. An
    // entry whose player is not found is skipped and the rest still apply.
    for (int i = 0; i < a.size(); i += CAMPOS_AVISO_BAZAS)
        if (Jugador* j = jugadorDe(a.texto(i), e))
            d->netTrick_setContrato(j, a.texto(i + 1), a.texto(i + 2));
}
