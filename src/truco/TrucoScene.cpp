/*
 * Carries the dealer's calls to the views of the Truco table and the views' requests back to the
 * dealer. The views form a chain, from the frame to the Truco layout, its baza and the controls;
 * it is walked again on each call, and a missing link makes that step do nothing. setUp links
 * dealer, scene and layout, and tearDown undoes this while the views can still be reached. The end
 * of a game, by points or by abandonment, goes through panelFin.
 */
#include "truco/TrucoScene.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoNetMsg.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"

#include <cmath>
#include <stdexcept>

namespace {
// The row of points and fold controls of the base modes.
constexpr double X_PUNTOS = 37, X_IRSE = 91;
} // namespace

TrucoScene::TrucoScene(Mesa* mesa) : MesaScene(mesa) {}

// Throws when the current dealer is not a Truco one, because requests cannot be sent without it.
// tearDown does its own cast instead, so that closing a table does not throw for this reason.
TrucoDealer& TrucoScene::trucoDealer()
{
    auto* d = dynamic_cast<TrucoDealer*>(&NetDealer::instance());
    if (!d)
        throw std::logic_error(DEALER_INVALIDO);
    return *d;
}

LayoutJuegoGral* TrucoScene::layoutGral() const
{
    return dynamic_cast<LayoutJuegoGral*>(mesaLayout());
}

// Null when there is no frame or when the frame holds another game's layout. The baza and the
// controls are reached through here, so a non-null baza implies a non-null layout.
LayoutParticularTruco* TrucoScene::trucoLayout() const
{
    LayoutJuegoGral* marco = layoutGral();
    return marco ? qobject_cast<LayoutParticularTruco*>(marco->layoutParticular()) : nullptr;
}

TrucoBaza* TrucoScene::trucoBaza() const
{
    LayoutParticularTruco* a = trucoLayout();
    return a ? a->trucoBaza() : nullptr;
}

ControlesTruco* TrucoScene::controles() const
{
    TrucoBaza* b = trucoBaza();
    return b ? b->controles() : nullptr;
}

// ---- set-up ----

void TrucoScene::setUp(Juego* owner)
{
    // The lookup may throw; done first, it leaves no scene half set up.
    TrucoDealer& dealer = trucoDealer(); // before anything is linked
    MesaScene::setUp(owner);
    // The handlers are registered once the base set-up has run, and the layout gets its delegate
    // after that, so its requests find a dealer that is already listening.
    dealer.setUpTruco();
    if (LayoutParticularTruco* a = trucoLayout())
        a->setTrucoDelegate(this);
    placeControles();
}

// Hides the buttons for the dogs and the covered card and places the other two in the row.
void TrucoScene::placeControles()
{
    ControlesTruco* c = controles();
    if (!c)
        return;
    c->botonEcharPerros()->setVisible(false);
    c->botonCartaTapada()->setVisible(false);
    c->botonCalcularPuntos()->setX(X_PUNTOS);
    c->botonIrseMazo()->setX(X_IRSE);
}

// Works backwards from the links: the dealer stops first, so no message or delayed winners call
// arrives while the views are taken down. The layout then loses its pointer to this scene, and the
// base goes last because the layout is reached through it.
void TrucoScene::tearDown()
{
    if (NetDealer::hayInstancia())
        if (auto* d = dynamic_cast<TrucoDealer*>(&NetDealer::instance()))
            d->tearDownTruco();
    if (lobbyUI())
        if (LayoutParticularTruco* a = trucoLayout())
            a->setTrucoDelegate(nullptr);
    MesaScene::tearDown();
}

// ---- from the dealer ----

void TrucoScene::netTruco_setRepartidor(Jugador* jugador)
{
    LayoutParticularTruco* a = trucoLayout();
    if (!a)
        return;
    a->setRepartidor(jugador);
    // The baza takes the seat and not the player, so the layout has to translate it.
    if (TrucoBaza* b = trucoBaza())
        b->setRepartidor(a->puestoDe(jugador));
}

void TrucoScene::netTruco_habilitarPeticion(const QString& codigo)
{
    if (TrucoBaza* b = trucoBaza())
        b->habilitarPeticion(codigo);
}

void TrucoScene::netTruco_mostrarPuntos(const QString& texto)
{
    if (ControlesTruco* c = controles())
        c->mostrarPuntos(texto);
}

// An announced call ends the user's turn to act: throwing and the controls are disabled until the
// server enables requests again through netTruco_habilitarPeticion.
void TrucoScene::netTruco_avisoAccion(Jugador* jugador, const QString& codigo)
{
    TrucoBaza* b = trucoBaza();
    if (!b)
        return;
    // A flor is announced but the answer still names the call before it.
    if (codigo != TrucoNetMsg::PARAM_FLOR)
        b->setUltimaAccion(jugador, codigo);
    // The layout needs no test of its own here, since the baza was reached through it.
    trucoLayout()->avisoAccion(jugador, codigo);
    b->deshabilitarTirarCarta();
    b->controles()->deshabilitarControles();
}

void TrucoScene::netTruco_nuevaMano()
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->nuevaManoTruco();
    if (ControlesTruco* c = controles())
        c->reset();
}

// Only the user's own deal comes this way. Throwing is disabled after the cards are placed, so
// receiving a hand does not by itself allow a throw.
void TrucoScene::netTruco_repartirCartas(const QList<Carta>& cartas)
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevaRonda(&cartas);
    comenzarPartido();
    if (TrucoBaza* b = trucoBaza())
        b->deshabilitarTirarCarta();
}

void TrucoScene::netTruco_repartirCartasJugadorEquipo(Jugador* jugador, const QList<Carta>& cartas)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->asignarCartasPuesto(jugador, cartas);
}

// The balloon shows the translated text, while the layout gets the plain key. The controls are
// told last, and netTruco_avisoPerrosCancelados clears the same flag.
void TrucoScene::netTruco_avisoPerrosEchados(Jugador* jugador)
{
    LayoutParticularTruco* a = trucoLayout();
    if (!a)
        return;
    if (LayoutJuegoGral* marco = layoutGral())
        marco->mostrarGloboDialogo(jugador, Idioma::getAccion(QStringLiteral("echoPerros")), false);
    a->avisoAccion(jugador, QStringLiteral("echoPerros"));
    if (ControlesTruco* c = controles())
        c->setPerrosEchados(true);
}

void TrucoScene::netTruco_avisoPerrosCancelados(Jugador* jugador)
{
    LayoutParticularTruco* a = trucoLayout();
    if (!a)
        return;
    if (LayoutJuegoGral* marco = layoutGral())
        marco->mostrarGloboDialogo(jugador, Idioma::getAccion(QStringLiteral("canceloPerros")), false);
    a->avisoAccion(jugador, QStringLiteral("canceloPerros"));
    if (ControlesTruco* c = controles())
        c->setPerrosEchados(false);
}

void TrucoScene::netTruco_avisoOpcionPerros(const QString& opcion)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->avisoOpcionesPerrosEchados(opcion);
}

void TrucoScene::netTruco_tirarCarta(Jugador* jugador, const std::optional<Carta>& carta, bool tapada)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->tirarCarta(jugador, carta, tapada);
}

// Needs both views, so the winner is never marked in one and missed in the other. The winner is
// stored before the cards are swept off the table.
void TrucoScene::netTruco_ganadorMano(Jugador* jugador, int n)
{
    LayoutParticularTruco* a = trucoLayout();
    TrucoBaza* b = trucoBaza();
    if (!a || !b)
        return;
    a->hayGanadorMano(jugador, n);
    b->setUltimoGanadorMano(jugador);
    b->barrerCartasMesa();
}

void TrucoScene::netTruco_setMuestra(const Carta& carta)
{
    if (TrucoBaza* b = trucoBaza())
        b->setMuestra(carta);
}

// After the notice, both players' seats are assigned no card list, in place of the cards of a
// deal.
void TrucoScene::netTruco_avisoPicoAPico(Jugador* primero, Jugador* segundo)
{
    LayoutParticularTruco* a = trucoLayout();
    if (!a)
        return;
    a->avisoPicoAPico(primero, segundo);
    a->asignarCartasPuesto(primero, std::nullopt);
    a->asignarCartasPuesto(segundo, std::nullopt);
}

void TrucoScene::netTruco_avisoFlorNoCantada(Jugador* jugador)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->avisoFlorNoCantada(jugador);
}

void TrucoScene::netTruco_mostrarPuntosJugador(Jugador* jugador, const QString& valor)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->mostrarPuntosJugador(jugador, valor);
}

void TrucoScene::netTruco_cartasFlorEnvido(Jugador* jugador, const std::optional<Carta>& primera,
                                           const std::optional<Carta>& segunda,
                                           const std::optional<Carta>& tercera)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->mostrarCartasFlorEnvido(jugador, primera, segunda, tercera);
}

void TrucoScene::netTruco_nuevaRonda(int n)
{
    if (LayoutParticularTruco* a = trucoLayout())
        a->nuevaRondaTruco(n);
}

// Each side's score comes in two parts that are added here: 10, 3, 7 and 0 show 13 for side 1 and
// 7 for side 2.
void TrucoScene::netTruco_puntajeRonda(int a, int b, int c, int d)
{
    if (LayoutParticularTruco* area = trucoLayout()) {
        area->tablaPuntosTruco()->mostrarPuntos(1, a + b);
        area->tablaPuntosTruco()->mostrarPuntos(2, c + d);
    }
}

void TrucoScene::netTruco_ganadores(const QList<Jugador*>& jugadores, bool gano)
{
    panelFin(jugadores, gano, false);
}

void TrucoScene::netTruco_ganadoresAbandono(const QList<Jugador*>& jugadores, bool gano)
{
    panelFin(jugadores, gano, true);
}

// Shows the end panel only to a user who has a position at this table; posJugador gives -1
// otherwise. The user must be configured before being asked for, so that test comes earlier in the
// condition.
void TrucoScene::panelFin(const QList<Jugador*>& jugadores, bool gano, bool abandono)
{
    LayoutJuegoGral* marco = layoutGral();
    Mesa* m = mesa();
    if (!marco || !trucoLayout() || !m || !Usuario::configurado() || m->posJugador(Usuario::jugador()) == -1)
        return;
    PanelGanadorAbandono* panel = marco->panelGanadorAbandono();
    if (!panel)
        return;
    if (abandono) {
        panel->gotoState(QString::fromLatin1(PanelGanadorAbandono::COMUN));
    } else {
        // The rematch button is looked up after the panel has changed state, and may be absent. A
        // click on it confirms the next game through truco_confirmarPartido.
        panel->gotoState(QString::fromLatin1(PanelGanadorAbandono::REVANCHA));
        panel->setTimer(-1);
        if (BotonComun* b = panel->botonRevancha()) {
            b->etiquetar(Idioma::getEtiqueta(QStringLiteral("aceptarRevancha")));
            b->addEventListener(platform::ViewEvents::CLICK, this, &TrucoScene::truco_confirmarPartido);
        }
    }
    // The family always takes the frame's panel path.
    marco->ganadoresJuego(jugadores, gano, true);
    // The description is shown for an abandonment only. The ranking loses its decimals without
    // rounding: 1523.9 is passed as 1523.
    panel->descripcion()->setVisible(abandono);
    panel->diferenciaSaldo(Usuario::difSaldo(), Usuario::saldo());
    panel->diferenciaRanking(Usuario::difElo(), std::trunc(Usuario::elo()));
}

// ---- from the views ----

void TrucoScene::mesaTruco_enviarPeticion(const QString& texto)
{
    // Like the other requests below, this looks the dealer up at the moment of the click, so the
    // scene holds no pointer to it.
    trucoDealer().enviarPeticion(texto);
}

void TrucoScene::mesaTruco_calcularPuntos()
{
    trucoDealer().calcularPuntos();
}

void TrucoScene::mesaTruco_echarPerros()
{
    trucoDealer().echarPerros();
}

void TrucoScene::mesaTruco_cancelarPerros()
{
    trucoDealer().cancelarPerros();
}

void TrucoScene::mesaTruco_respuestaPerrosEchados(const QString& respuesta)
{
    trucoDealer().enviarRespuestaPerrosEchados(respuesta);
}

void TrucoScene::mesaTruco_enviarRespuestaManoDeOnce(const QString& respuesta)
{
    trucoDealer().enviarRespuestaManoDeOnce(respuesta);
}

void TrucoScene::truco_confirmarPartido(const platform::Event&)
{
    mesaLayout_confirmarPartido(true);
}
