/*
 * Passes the dealer's calls on to the frame, the table area and the own hand, and sends the user's
 * card plays and trump choices back to the dealer. Views are looked up at each call, from frame to
 * area to hand, so a call that finds its view gone does nothing to it. The may-play flag links
 * both directions: netTrick_habilitarCartas raises it and a sent play lowers it. setUp connects
 * dealer and area to this scene, and tearDown undoes that in reverse.
 */
#include "trickgame/TrickGameMesaScene.h"

#include "UI/Idioma.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/TablaPuntaje.h"
#include "config/Usuario.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

#include <cmath>

TrickGameMesaScene::TrickGameMesaScene(Mesa* mesa) : MesaScene(mesa) {}

TrickGameDealer* TrickGameMesaScene::trickGameDealer()
{
    // instance() yields a reference, so hayInstancia() has to be asked first.
    return NetDealer::hayInstancia() ? dynamic_cast<TrickGameDealer*>(&NetDealer::instance()) : nullptr;
}

LayoutJuegoGral* TrickGameMesaScene::layoutGral() const
{
    return dynamic_cast<LayoutJuegoGral*>(mesaLayout());
}

LayoutParticularTrickGame* TrickGameMesaScene::trickGameLayout() const
{
    LayoutJuegoGral* marco = layoutGral();
    // qobject_cast gives null both for a missing area and for one of another type.
    return marco ? qobject_cast<LayoutParticularTrickGame*>(marco->layoutParticular()) : nullptr;
}

TrickBaza* TrickGameMesaScene::trickBaza() const
{
    LayoutParticularTrickGame* area = trickGameLayout();
    return area ? area->trickBaza() : nullptr;
}

void TrickGameMesaScene::diferir(int ms, std::function<void()> fn)
{
    // diferidos_ serves only as the owner tag, so tearDown can cancel these calls without touching
    // timers owned by others.
    platform::Services::scheduler().callLater(ms, std::move(fn), &diferidos_);
}

void TrickGameMesaScene::setUp(Juego* owner)
{
    // The base goes first: the area looked up below is none until the scene is set up.
    MesaScene::setUp(owner);
    if (TrickGameDealer* d = trickGameDealer())
        d->setUpTrickGame();
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->trickGameDelegate = this;
}

void TrickGameMesaScene::tearDown()
{
    // Delayed displays are cancelled first, so none can fire on a table being taken down. The base
    // goes last because the area must still be reachable for the steps between.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    if (TrickGameDealer* d = trickGameDealer())
        d->tearDownTrickGame();
    // The pointer is cleared only if it is still this scene's; another scene may have taken the
    // area over by now.
    if (LayoutParticularTrickGame* area = trickGameLayout())
        if (area->trickGameDelegate == this)
            area->trickGameDelegate = nullptr;
    MesaScene::tearDown();
}

// ---- from the dealer ----

void TrickGameMesaScene::netTrick_setRepartidor(Jugador* repartidor, int n)
{
    LayoutParticularTrickGame* area = trickGameLayout();
    if (!area)
        return;
    area->setRepartidor(repartidor);
    area->contrato = n;
    // A new dealer also closes the score table that netTrick_puntosContrato opened.
    if (TablaPuntaje* t = area->tablaPuntaje())
        t->ocultar();
}

void TrickGameMesaScene::netTrick_repartirCartas(const QList<Carta>& cartas)
{
    // The frame gets the address of the caller's list, which in cbRepartoCartas is a temporary, so
    // the pointer is good only during this call.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevaRonda(&cartas);
}

void TrickGameMesaScene::netTrick_habilitarCartas(const QList<Carta>& cartas)
{
    if (TrickBaza* mano = trickBaza())
        mano->habilitarCartas(cartas);
    // The flag is raised even when there is no hand to mark the cards in.
    _tirarCartas = true;
}

void TrickGameMesaScene::netTrick_tirarCarta(Jugador* jugador, const Carta& carta)
{
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->tirarCarta(jugador, carta);
}

void TrickGameMesaScene::netTrick_ganadorMano(Jugador* jugador, int n)
{
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->hayGanadorMano(jugador, n);
}

void TrickGameMesaScene::clearMuestra()
{
    // An empty card is what clears the trump. netTrick_setMuestra cannot do this, as it ignores an
    // empty one.
    if (TrickBaza* mano = trickBaza())
        mano->setMuestra(std::nullopt);
}

void TrickGameMesaScene::netTrick_setContrato(Jugador* jugador, const QString& contrato, const QString& otro)
{
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->setContrato(jugador, contrato, otro);
}

void TrickGameMesaScene::netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                                 const QList<QStringList>& valores, bool reconexion)
{
    LayoutParticularTrickGame* area = trickGameLayout();
    if (!area)
        return;
    // The scores are filled in every time, but on a replay after reconnecting the table does not
    // open by itself.
    area->puntosContrato(jugadores, valores, segundos);
    if (!reconexion)
        if (TablaPuntaje* t = area->tablaPuntaje())
            t->mostrar();
}

void TrickGameMesaScene::netTrick_setMuestra(const std::optional<Carta>& carta)
{
    LayoutParticularTrickGame* area = trickGameLayout();
    if (!area)
        return;
    // The window closes before the card is tested, so it closes for an empty card too.
    area->ocultarSeleccionMuestra();
    if (carta)
        if (TrickBaza* mano = area->trickBaza())
            mano->setMuestra(carta);
}

void TrickGameMesaScene::netTrick_jugadorRobaCarta(Jugador* jugador, const std::optional<Carta>& carta)
{
    if (TrickBaza* mano = trickBaza())
        mano->jugadorRobaCarta(jugador, carta);
}

void TrickGameMesaScene::netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    // The last argument tells an ordinary win (false) from one by abandonment (true).
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ganadoresJuego(jugadores, usuarioGano, false);
}

void TrickGameMesaScene::netTrick_ganadoresAbandono(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    LayoutJuegoGral* marco = layoutGral();
    Mesa* m = mesa();
    // posJugador gives -1 for someone without a seat at this table, so an onlooker gets no panel.
    if (!marco || !trickGameLayout() || !m || m->posJugador(Usuario::jugador()) == -1) {
        qCDebug(lcFamily) << "winners by abandonment not shown: the user does not sit here";
        return;
    }
    PanelGanadorAbandono* panel = marco->panelGanadorAbandono();
    // The panel changes state before the winners are shown, and its description is searched for
    // only afterwards.
    if (panel)
        panel->gotoState(QStringLiteral("comun"));
    marco->ganadoresJuego(jugadores, usuarioGano, true);
    if (!panel)
        return;
    if (platform::View* descripcion = panel->findDescendant(QStringLiteral("descripcion")))
        descripcion->setVisible(true);
    // The figures come from Usuario, not from the message. The rating loses its decimals, 1520.9
    // becoming 1520, while its difference is passed on whole.
    panel->diferenciaSaldo(Usuario::difSaldo(), Usuario::saldo());
    panel->diferenciaRanking(Usuario::difElo(), std::trunc(Usuario::elo()));
}

void TrickGameMesaScene::netTrick_diferenciaSaldo(double diferencia, double saldo)
{
    if (LayoutJuegoGral* marco = layoutGral())
        if (PanelGanadorAbandono* panel = marco->panelGanadorAbandono())
            panel->diferenciaSaldo(diferencia, saldo);
}

// ---- from the hand and the table area ----

void TrickGameMesaScene::mesaTrick_tirarCarta(const std::optional<Carta>& carta)
{
    TrickGameDealer* dealer = trickGameDealer();
    // A refused play leaves the flag alone, so a press without a card does not use up the
    // permission.
    if (!_tirarCartas || !carta || !dealer) {
        if (LayoutJuegoGral* marco = layoutGral())
            marco->mensajeError(Idioma::getError(QStringLiteral("NoPuedeTirar")));
        return;
    }
    // One play per permission: a second press before the server answers sends nothing.
    _tirarCartas = false;
    // The press handlers are withdrawn before the request goes out, and stay so until the hand is
    // enabled again.
    if (TrickBaza* mano = trickBaza())
        mano->retirarPulsaciones();
    dealer->tirarCarta(*carta);
}

void TrickGameMesaScene::mesaTrick_enviarNuevaMuestra(const QString& palo)
{
    if (TrickGameDealer* d = trickGameDealer())
        d->enviarNuevaMuestra(palo);
}
