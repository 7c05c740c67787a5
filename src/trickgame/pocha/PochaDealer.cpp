/*
 * Links the server's messages to the table scene: incoming fields are parsed by LecturaPocha,
 * player ids are resolved with jugadorDe, and the result is passed to the scene. The user's bid
 * goes the other way through enviarContrato. The scene is looked up for each message, and without
 * one of the right type the data is dropped.
 */
#include "trickgame/pocha/PochaDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "trickgame/TrickGameNetMsg.h"
#include "trickgame/pocha/LecturaPocha.h"
#include "trickgame/pocha/PochaMesaScene.h"

using CE = ComunicacionEventJuego;

PochaMesaScene* PochaDealer::PochaDelegate() const
{
    return dynamic_cast<PochaMesaScene*>(mesaDelegate());
}

void PochaDealer::enviarContrato(int n)
{
    enviar(TrickGameNetMsg::MSG_CONTRATO, {QStringLiteral("CON"), QString::number(n)});
}

void PochaDealer::setUpTrickGame()
{
    TuteDealer::setUpTrickGame();
    // The cast turns a pointer to a member of this class into the handler type escuchar takes. As
    // cbContratos is virtual, a subclass's override is the one that runs.
    escuchar(CE::EVENT_AVISO_CANTIDAD_BAZAS, static_cast<Manejador>(&PochaDealer::cbContratos));
}

void PochaDealer::tearDownTrickGame()
{
    // Undoes setUpTrickGame in reverse order: this class's listener first, then the base's.
    dejarDeEscuchar(CE::EVENT_AVISO_CANTIDAD_BAZAS);
    TuteDealer::tearDownTrickGame();
}

void PochaDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    // A "CON" request ends here even when there is no scene to show it; every other request goes
    // on to the base handler.
    if (const auto pedido = LecturaPocha::leerPedidoContrato(e.data)) {
        if (PochaMesaScene* d = PochaDelegate())
            d->pochaNet_pedirContrato(pedido->maximo, pedido->prohibido);
        return;
    }
    TuteDealer::cbHabilitarPeticiones(e);
}

void PochaDealer::cbContratos(const ComunicacionEvent& e)
{
    PochaMesaScene* d = PochaDelegate();
    if (!d)
        return;
    for (const LecturaPocha::Contrato& c : LecturaPocha::leerContratos(e.data))
        if (Jugador* j = jugadorDe(c.jugador, e))
            d->netTrick_setContrato(j, c.contrato, c.bazas);
}

void PochaDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    PochaMesaScene* d = PochaDelegate();
    if (!d)
        return;
    const LecturaPocha::Resultados r = LecturaPocha::leerResultados(e.data);
    QList<Jugador*> jugadores;
    QList<QStringList> textos;
    // Both lists grow together, so index i means the same player in each; a result whose id
    // resolves to no player is left out of both.
    for (const LecturaPocha::Resultado& x : r.resultados)
        if (Jugador* j = jugadorDe(x.jugador, e)) {
            jugadores << j;
            textos << QStringList{x.texto};
        }
    // At once: Pocha's results do not wait as the trick game's do.
    d->netTrick_puntosContrato(r.segundos, jugadores, textos, r.reconexion);
}
