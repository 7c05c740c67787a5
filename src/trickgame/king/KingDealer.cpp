/*
 * Runs the King auction over a single message code in both directions. cbLeilao reads the step
 * name in field 0 and calls the matching scene method; the user's answers go back through
 * enviarRespuestaSubasta as one text each. Steps about a particular player need an id that
 * jugadorDe can resolve and are dropped otherwise. The trump can be asked for by an auction step
 * or by the trump message, and both end in netKing_pickMuestra.
 */
#include "trickgame/king/KingDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/king/KingMesaScene.h"

namespace {
using CE = ComunicacionEventJuego;
} // namespace

KingMesaScene* KingDealer::kingGameDelegate() const
{
    return qobject_cast<KingMesaScene*>(trickGameDelegate());
}

void KingDealer::setUpTrickGame()
{
    TrickGameDealer::setUpTrickGame();
    escuchar(CE::EVENT_LEILAO, static_cast<Manejador>(&KingDealer::cbLeilao));
}

void KingDealer::tearDownTrickGame()
{
    dejarDeEscuchar(CE::EVENT_LEILAO);
    TrickGameDealer::tearDownTrickGame();
}

void KingDealer::enviarPocaBaza(int flag)
{
    // Any flag other than 0 counts as a yes.
    enviarRespuestaSubasta(flag != 0 ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void KingDealer::enviarOferta(int n)
{
    enviarRespuestaSubasta(QString::number(n));
}

void KingDealer::enviarRespuestaSubasta(const QString& texto)
{
    enviar(CE::EVENT_LEILAO, {texto});
}

void KingDealer::enviarNuevaMuestra(const QString& palo)
{
    // The chosen suit leaves as an auction answer under EVENT_LEILAO, like the bids.
    enviarRespuestaSubasta(palo);
}

void KingDealer::cbRepartidor(const ComunicacionEvent& e)
{
    // The last hand's trump is cleared before the base handles the new dealer.
    if (KingMesaScene* d = kingGameDelegate())
        d->clearMuestra();
    TrickGameDealer::cbRepartidor(e);
}

void KingDealer::cbMuestra(const ComunicacionEvent& e)
{
    // SELECCIONAR in the first field asks the user to choose, so it must not reach the base as if
    // it were a trump; everything else, an empty message included, does.
    if (!e.data.isEmpty() && e.data.first() == SELECCIONAR) {
        if (KingMesaScene* d = kingGameDelegate())
            d->netKing_pickMuestra();
        return;
    }
    TrickGameDealer::cbMuestra(e);
}

void KingDealer::cbLeilao(const ComunicacionEvent& e)
{
    KingMesaScene* d = kingGameDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    const QString paso = a.texto(0);
    // All the numbers of the auction are read under the same limit.
    const auto numero = [&a](int i) { return a.entero(i, LimitesTrick::CUENTA); };
    if (paso == SUBASTA) {
        // The flag is true only for the exact text "1".
        d->netKing_showSubasta(numero(1), a.texto(2) == u"1");
    } else if (paso == POCA_BAZA) {
        d->netKing_showPocaBaza();
    } else if (paso == REGATEO) {
        d->netKing_showAceptarSubasta(numero(1), a.texto(2) == u"1");
    } else if (paso == ULTIMATUM) {
        d->netKing_showUltimatum();
    } else if (paso == OFERTA) {
        if (Jugador* j = jugadorDe(a.texto(1), e))
            d->netKing_showOferta(j, numero(2));
    } else if (paso == PEDIR_TRIUNFO) {
        d->netKing_pickMuestra(numero(1) == 1);
    } else if (paso == BENEFICIARIO) {
        if (Jugador* j = jugadorDe(a.texto(1), e))
            d->netKing_setBeneficiario(j);
    } else if (paso == MENSAJE) {
        // The number in field 3 is optional: a message of three fields passes 0.
        if (Jugador* j = jugadorDe(a.texto(1), e))
            d->netKing_showLeilaoMsg(j, a.texto(2), a.size() > 3 ? numero(3) : 0);
    } else {
        qCDebug(lcDealer) << "King auction step skipped: unknown step";
    }
}
