/*
 * Passes dealer news on to the table views and sends the user's moves back to the dealer. The
 * frame, area and hand are looked up again on each call, so news that arrives while a view is
 * absent is dropped without an error. Two things happen over time: draws push back the moment the
 * pile may change, and the winners are shown through a delayed call. setUp links the dealer and
 * the area to this scene, and tearDown must undo both links and cancel the delayed call before the
 * scene goes away.
 */
#include "rumy/RumyMesaScene.h"

#include "ComunicacionLogicaServidor/ErrorCode.h"
#include "JuegoParticular/RumyErrorCodes.h"
#include "core/mesa/VistaMesa.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/View.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/RumyNetMsg.h"
#include "rumy/VistaRumy.h"

#include <QPointer>
#include <algorithm>
#include <stdexcept>

RumyMesaScene::RumyMesaScene(Mesa* mesa) : MesaScene(mesa) {}

RumyDealer& RumyMesaScene::rumyDealer()
{
    // The cast is made on a pointer so that a dealer of another family gives null and the
    // exception thrown carries this class's own message.
    auto* d = dynamic_cast<RumyDealer*>(&NetDealer::instance());
    if (!d)
        throw std::logic_error(DEALER_INVALIDO);
    return *d;
}

MarcoRumy* RumyMesaScene::marcoRumy() const
{
    return dynamic_cast<MarcoRumy*>(mesaLayout());
}

VistaRumy* RumyMesaScene::vistaRumy() const
{
    // Each lookup builds on the one before: no frame means no area, and no area means no hand.
    // Callers therefore test only the view they need.
    MarcoRumy* m = marcoRumy();
    return m ? m->vistaRumy() : nullptr;
}

ManoRumy* RumyMesaScene::manoRumy() const
{
    VistaRumy* v = vistaRumy();
    return v ? v->manoRumy() : nullptr;
}

void RumyMesaScene::setUp(Juego* owner)
{
    // Fetching the dealer may throw, so it comes first; a failure then leaves nothing to undo.
    // Without a table area the set-up ends early, but the dealer is already listening and its
    // calls find no area or hand to act on.
    RumyDealer& dealer = rumyDealer(); // before anything is linked
    MesaScene::setUp(owner);
    dealer.setUpRumy();
    VistaRumy* area = vistaRumy();
    if (!area)
        return;
    // The area holds this scene as its delegate until tearDown sets it back to null.
    area->setRumyDelegate(this);
    // The cards drawn a turn are not shown at the table.
    if (auto* vista = dynamic_cast<platform::View*>(area))
        if (platform::View* badge = vista->findDescendant(QStringLiteral("datosBuraco")))
            for (const char* nombre : {"campoCartas", "iconoDosCartas"})
                if (platform::View* v = badge->child(QString::fromLatin1(nombre)))
                    v->setVisible(false);
}

void RumyMesaScene::tearDown()
{
    // The delayed winners call captures this scene, so it is cancelled before anything else. Then
    // the dealer stops calling, the area forgets the scene, and the base, which was set up first,
    // is torn down last.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    // The dealer is looked up by hand instead of through rumyDealer(), because tear-down must not
    // throw when the dealer is already gone or belongs to another family.
    if (NetDealer::hayInstancia())
        if (auto* d = dynamic_cast<RumyDealer*>(&NetDealer::instance()))
            d->tearDownRumy();
    if (lobbyUI())
        if (VistaRumy* area = vistaRumy())
            area->setRumyDelegate(nullptr);
    MesaScene::tearDown();
}

void RumyMesaScene::demorarPozo(int ms)
{
    ManoRumy* mano = manoRumy();
    if (!mano)
        return;
    const qint64 ahora = platform::Services::scheduler().now();
    // Taking the later of the two moments makes waits add up. At time 10000 with an old wait of
    // 9000, 500 ms more gives 10500; a second call at once gives 11000. Without the maximum, a
    // wait already past would shorten the new one.
    mano->setPozoDelay(std::max(ahora, mano->pozoDelay()) + ms);
}

// ---- from the dealer ----

void RumyMesaScene::rumy_repartirCartas(const QList<Carta>& cartas)
{
    if (MarcoRumy* m = marcoRumy())
        m->nuevaRonda(cartas);
}

void RumyMesaScene::rumy_hayGanadores(const QList<Jugador*>& jugadores, bool usuarioGano, bool abandono)
{
    // Players may be deleted during the delay, so weak pointers are kept instead of the raw ones.
    QList<QPointer<Jugador>> lista(jugadores.begin(), jugadores.end());
    platform::Services::scheduler().callLater(
        DEMORA_GANADORES_MS,
        [this, lista, usuarioGano, abandono] {
            // Only players that still exist are passed on. The list may be empty by now, yet the
            // frame is still told, with the two flags as they were when the news came.
            QList<Jugador*> vivos;
            for (const QPointer<Jugador>& j : lista)
                if (j)
                    vivos << j.data();
            if (MarcoRumy* m = marcoRumy())
                m->ganadoresJuego(vivos, usuarioGano, abandono);
        },
        &diferidos_);
}

void RumyMesaScene::rumy_hayRepartidor()
{
    // Who deals is not passed on; the news only serves to clear the last hand's results from the
    // table.
    if (VistaRumy* v = vistaRumy())
        v->ocultarResultadosMano();
}

void RumyMesaScene::rumy_numeroCartasJugador(Jugador* jugador, int cantidad)
{
    if (VistaRumy* v = vistaRumy())
        v->avisoCantidadCartasJugador(jugador, cantidad);
}

void RumyMesaScene::rumy_resultadoMano(int countdown, int columna, const QList<int>& items)
{
    if (VistaRumy* v = vistaRumy())
        v->avisoResultadosMano(countdown, columna, items);
}

void RumyMesaScene::rumy_resultadoManoTotalPartido(int countdown, int columna, const QList<int>& items,
                                                   int total)
{
    if (VistaRumy* v = vistaRumy())
        v->avisoResultadosManoTotalPartido(countdown, columna, items, total);
}

void RumyMesaScene::rumy_cartasRestantesMazo(int cantidad)
{
    if (VistaRumy* v = vistaRumy())
        v->cartasRestantesMazo(cantidad);
}

void RumyMesaScene::rumy_llevaMuerto(Jugador* jugador)
{
    if (VistaRumy* v = vistaRumy())
        v->jugadorRobaMuerto(jugador);
}

void RumyMesaScene::rumy_habilitarPeticiones(const QStringList& peticiones)
{
    RumyMesaRules* reglas = RumyMesaRules::rumyRules();
    // Each message replaces the whole set of permissions: the flags are cleared first, and only
    // the requests it names are set again. An empty list leaves all four false.
    if (reglas) {
        reglas->puedeRobarCarta = false;
        reglas->puedeRobarPozo = false;
        reglas->puedeTirarCarta = false;
        reglas->puedePasarTurno = false;
    }
    VistaRumy* area = vistaRumy();
    ManoRumy* mano = manoRumy();
    // Rules, area and hand are tested separately, so the flags are kept even while no view is up.
    // An entry that matches none of the four names is ignored.
    for (const QString& p : peticiones) {
        if (p == RumyNetMsg::PARAM_ROBAR_CARTA) {
            if (area)
                area->habilitarRobarCarta();
            if (reglas)
                reglas->puedeRobarCarta = true;
        } else if (p == RumyNetMsg::PARAM_ROBAR_POZO) {
            if (mano)
                mano->habilitarTomarPozo();
            if (reglas)
                reglas->puedeRobarPozo = true;
        } else if (p == RumyNetMsg::PARAM_TIRAR_CARTA) {
            if (mano)
                mano->habilitarTirarCartas();
            if (area)
                area->quitarFlecha();
            if (reglas)
                reglas->puedeTirarCarta = true;
        } else if (p == RumyNetMsg::PARAM_PASAR_TURNO) {
            if (mano)
                mano->habilitarPasarTurno();
            if (reglas)
                reglas->puedePasarTurno = true;
        }
    }
}

void RumyMesaScene::rumy_robarCartas(const QList<Carta>& cartas)
{
    if (ManoRumy* mano = manoRumy())
        mano->agregarCartasBaza(cartas);
    // The cards go to the hand first, then the pile is held back in proportion: three cards add
    // 1500 ms.
    demorarPozo(DEMORA_POR_CARTA_MS * int(cartas.size()));
}

void RumyMesaScene::rumy_otroRobaCartas(Jugador* jugador, int cantidad)
{
    if (VistaRumy* v = vistaRumy())
        v->jugadorRobaCartas(jugador, cantidad);
    // Another player's draw holds the pile back as the user's own does, so a discard that follows
    // does not overtake the drawn cards.
    demorarPozo(DEMORA_POR_CARTA_MS * cantidad);
}

void RumyMesaScene::rumy_robarPozo(Jugador* jugador, const QList<Carta>& cartas)
{
    if (ManoRumy* mano = manoRumy())
        mano->jugadorRobaPozo(jugador, cartas);
    // Taking the pile ends the choice of where to draw from, so the arrow goes; unlike a draw from
    // the stock, this adds no wait to the pile.
    if (VistaRumy* v = vistaRumy())
        v->quitarFlecha();
}

void RumyMesaScene::rumy_tirarCarta(Jugador* jugador, const Carta& carta)
{
    if (ManoRumy* mano = manoRumy())
        mano->jugadorTiroCarta(jugador, carta);
}

void RumyMesaScene::rumy_cartasPozo(const QList<Carta>& cartas)
{
    if (ManoRumy* mano = manoRumy())
        mano->avisoCartasPozo(cartas);
}

void RumyMesaScene::rumy_muertoRobado(const QList<Carta>& cartas)
{
    if (ManoRumy* mano = manoRumy())
        mano->usuarioRobaMuerto(cartas);
}

void RumyMesaScene::rumy_cantidadMuertos(int cantidad)
{
    if (ManoRumy* mano = manoRumy())
        mano->avisoCantMuertos(cantidad);
}

void RumyMesaScene::rumy_puntajeActualMano(int propio, int otro)
{
    if (ManoRumy* mano = manoRumy())
        mano->avisoPuntajeActualMano(propio, otro);
}

void RumyMesaScene::rumy_puntajeTotalMano(int propio, int otro)
{
    // The area takes the other side's total first, the reverse of the order the hand takes in
    // rumy_puntajeActualMano.
    if (VistaRumy* v = vistaRumy())
        v->mostrarPuntosTotal(otro, propio);
}

void RumyMesaScene::rumy_bajadaMinima(int puntos, int minimo)
{
    if (ManoRumy* mano = manoRumy())
        mano->avisoBajadaMinima(puntos, minimo);
}

void RumyMesaScene::rumy_rollback(Jugador* jugador, const QString& juego)
{
    if (ManoRumy* mano = manoRumy())
        mano->avisoRollback(jugador, juego);
}

void RumyMesaScene::rumy_colocarCartas(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas,
                                       const QList<bool>& nuevas)
{
    if (ManoRumy* mano = manoRumy())
        mano->colocarCartasEnJuego(jugador, juego, tipo, cartas, nuevas);
}

void RumyMesaScene::rumy_exponerJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas)
{
    // A null player is a valid case here and is passed on as it is, so the hand must test for it
    // before using the player.
    if (ManoRumy* mano = manoRumy())
        mano->exponerJuego(jugador, juego, tipo, cartas);
}

// ---- refused requests ----

void RumyMesaScene::mostrarErrorDe(QLatin1StringView canal, const QString& error)
{
    // The label depends on both the channel and the code read from the error text. An empty key
    // means there is no label for that pair, and the user then sees nothing.
    const QString clave = RumyErrorCodes::etiqueta(canal, ErrorCode::getCode(error));
    if (!clave.isEmpty())
        showError(clave);
}

void RumyMesaScene::error_accionError(const QString& error, const QString&)
{
    // The four error operations differ only in the channel they name; the message's second
    // argument is not used by any of them.
    mostrarErrorDe(QLatin1StringView("1011"), error);
}

void RumyMesaScene::error_tirarCartaError(const QString& error, const QString&)
{
    mostrarErrorDe(RumyNetMsg::MSG_PETICION, error);
}

void RumyMesaScene::error_exponerJuego(const QString& error, const QString&)
{
    mostrarErrorDe(RumyNetMsg::MSG_EXPONER_JUEGO, error);
}

void RumyMesaScene::error_ColocarCarta(const QString& error, const QString&)
{
    mostrarErrorDe(RumyNetMsg::MSG_COLOCAR_CARTA, error);
}

// ---- from the hand and the stock ----

void RumyMesaScene::rumyMesa_robarCarta()
{
    // The permission flags on the rules are not tested here or in the other requests: what the
    // views ask for is sent, and a refusal comes back through the error_ operations.
    rumyDealer().robarCarta();
}

void RumyMesaScene::rumyMesa_robarPozo(int, const QList<Carta>&)
{
    // Both arguments are dropped on purpose. Passing the list on, even an empty one, would make
    // the dealer send the longer form with a meld and cards; a game that needs that form overrides
    // this method.
    rumyDealer().robarDelPozo();
}

void RumyMesaScene::rumyMesa_tirarCarta(const std::optional<Carta>& carta)
{
    // An empty optional stands for an ambiguous selection, so it ends in a message on the frame
    // and never reaches the dealer.
    if (carta) {
        rumyDealer().tirarCarta(*carta);
        return;
    }
    // idioma: errores masCartaSeleccionada
    if (MarcoRumy* m = marcoRumy())
        m->mostrarTextoError(QStringLiteral("masCartaSeleccionada"));
}

void RumyMesaScene::rumyMesa_pasarTurno()
{
    rumyDealer().pasarTurno();
}

void RumyMesaScene::rumyMesa_exponerJuego(const QList<Carta>& cartas)
{
    rumyDealer().exponerJuego(cartas);
}

void RumyMesaScene::rumyMesa_colocarCartas(int juego, const QList<Carta>& cartas)
{
    // The meld number and the cards go out unchanged, with no check for an empty list, so the
    // caller has to pass a real selection.
    rumyDealer().colocarCarta(juego, cartas);
}
