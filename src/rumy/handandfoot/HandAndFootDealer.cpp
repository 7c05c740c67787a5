/*
 * Receives the two foot messages from the server and hands them to the current Hand and Foot
 * scene. Setup adds both handlers on top of the rummy ones and teardown takes them off again. When
 * a message arrives, its handler looks the scene up afresh and drops the message if the scene is
 * of another kind or absent. The user's own foot arrives as cards, another player's only as a
 * count.
 */
#include "rumy/handandfoot/HandAndFootDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LectorCartas.h"
#include "platform/Log.h"
#include "rumy/LimitesRumy.h"
#include "rumy/handandfoot/HandAndFootMesaScene.h"

using CE = ComunicacionEventJuego;

HandAndFootMesaScene* HandAndFootDealer::handFootDelegate() const
{
    return dynamic_cast<HandAndFootMesaScene*>(rumyDelegate());
}

void HandAndFootDealer::setUpRumy()
{
    RumyDealer::setUpRumy();
    escuchar(CE::EVENT_USUARIO_LEVANTA_PIE, static_cast<Manejador>(&HandAndFootDealer::cbUserTakeFoot));
    escuchar(CE::EVENT_JUGADOR_LEVANTA_PIE, static_cast<Manejador>(&HandAndFootDealer::cbPlayerTakeFoot));
}

void HandAndFootDealer::tearDownRumy()
{
    dejarDeEscuchar(CE::EVENT_USUARIO_LEVANTA_PIE);
    dejarDeEscuchar(CE::EVENT_JUGADOR_LEVANTA_PIE);
    RumyDealer::tearDownRumy();
}

QList<Carta> HandAndFootDealer::listaPie(const QStringList& args)
{
    // Seven arguments give six entries: arguments 1 and 4 are read as cards into entries 0 and 3.
    // A card that fails to read still takes its entry, so later cards keep their positions.
    QList<Carta> lista;
    // Never more entries than a hand's worth of triples.
    const qsizetype fin = std::min<qsizetype>(args.size(), 1 + qsizetype(LimitesRumy::CAMPOS_CARTA) *
                                                                   LimitesRumy::CARTAS_MANO.maximo);
    for (qsizetype p = 1; p < fin; ++p) {
        Carta carta;
        // Only the foot's own entries are read as cards; those in between stay empty.
        if ((p - 1) % LimitesRumy::CAMPOS_CARTA == 0 && !LectorCartas::leer(args, p, carta))
            qCDebug(lcDealer) << "1060: no card at argument" << p;
        lista.append(carta);
    }
    return lista;
}

void HandAndFootDealer::cbUserTakeFoot(const ComunicacionEvent& e)
{
    if (HandAndFootMesaScene* d = handFootDelegate())
        d->net_userTakeFoot(listaPie(e.data));
}

void HandAndFootDealer::cbPlayerTakeFoot(const ComunicacionEvent& e)
{
    HandAndFootMesaScene* d = handFootDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    if (!a.hay(2)) {
        qCDebug(lcDealer) << "1061: too short" << e.data;
        return;
    }
    // An unresolved player drops the message; the count is read against the limits of a hand.
    if (Jugador* j = jugadorDe(a.texto(0), e))
        d->net_playerTakeFoot(j, a.entero(1, LimitesRumy::CARTAS_MANO));
}
