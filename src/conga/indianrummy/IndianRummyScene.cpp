/*
 * Runs the Indian Rummy side of the table, between the dealer's messages and the hand, the area
 * and the frame. Scores take the longest path: their arrival hides the hand's controls, a keyed
 * delayed call waits 3 s, and then the panel is filled and raised above the rest. Views and dealer
 * are looked up at each use and may be missing, in which case that step is skipped. Leaving and
 * declaring go out through the dealer.
 */
#include "conga/indianrummy/IndianRummyScene.h"

#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "config/Usuario.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/indianrummy/IndianRummyDealer.h"
#include "conga/indianrummy/UI/IndianRummyBaza.h"
#include "core/ChatManager.h"
#include "model/Jugador.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"

#include <cmath>

namespace {

// One key names the pending score call, so that tearDown can cancel it without holding a handle.
const QString CLAVE_PUNTAJE = QStringLiteral("IndianRummyScene.delayedMostrarPuntaje");

} // namespace

IndianRummyDealer* IndianRummyScene::indianRummyDealer()
{
    return dynamic_cast<IndianRummyDealer*>(congaGameDealer());
}

IndianRummyBaza* IndianRummyScene::indianBaza() const
{
    return dynamic_cast<IndianRummyBaza*>(congaBaza());
}

void IndianRummyScene::setUp(Juego* owner)
{
    CongaScene::setUp(owner);
    sinMarcadores();
}

void IndianRummyScene::tearDown()
{
    // A score panel due after the table view went is not shown.
    platform::Services::scheduler().cancelKey(CLAVE_PUNTAJE);
    CongaScene::tearDown();
}

void IndianRummyScene::mesa_respuestaConfirmacionPartido(const QStringList& argumentos)
{
    CongaScene::mesa_respuestaConfirmacionPartido(argumentos);
    // Done after the base has handled the answer, so that markers it may have set are removed as
    // well.
    sinMarcadores();
}

void IndianRummyScene::sinMarcadores()
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->setMarcadoresPuntajeSimple(0);
}

void IndianRummyScene::netConga_setIndianMuestra(const std::optional<Carta>& carta)
{
    IndianRummyBaza* b = indianBaza();
    if (!b)
        return;
    if (auto* m = dynamic_cast<CartaJuego*>(b->muestra())) {
        // Without a card the view gets a null pointer and is hidden.
        m->valorCarta(carta ? &*carta : nullptr);
        m->setVisible(carta.has_value());
    }
    // The controls come with an indicator card; clearing it does not bring them up.
    if (carta)
        b->showControles();
}

void IndianRummyScene::netIndian_avisoPuntaje(int segundos, const QList<Jugador*>& jugadores,
                                              const QStringList& puntos, const QStringList& difSaldos)
{
    if (IndianRummyBaza* b = indianBaza())
        b->hideControles();
    // The lambda holds a guarded pointer, which turns null if the scene is destroyed during the
    // wait.
    QPointer<IndianRummyScene> yo = this;
    platform::Services::scheduler().callLater(
        DEMORA_PUNTAJE_MS,
        [yo, segundos, jugadores, puntos, difSaldos] {
            // The seconds count from the arrival of the scores, so the 3 already spent waiting
            // come off: 20 on arrival start the countdown at 17.
            if (yo)
                yo->delayedMostrarPuntaje(segundos - SEGUNDOS_DEMORA, jugadores, puntos, difSaldos);
        },
        this, CLAVE_PUNTAJE);
}

void IndianRummyScene::delayedMostrarPuntaje(int segundos, const QList<Jugador*>& jugadores,
                                             const QStringList& puntos, const QStringList& difSaldos)
{
    // The first scores due win: a later 1338 within the delay shows nothing.
    platform::Services::scheduler().cancelKey(CLAVE_PUNTAJE);
    CongaLayout* a = congaLayout();
    if (!a)
        return;
    QList<double> cambios;
    cambios.reserve(difSaldos.size());
    for (const QString& t : difSaldos) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        // A balance that is unreadable, infinite or not a number counts as 0 instead of being
        // dropped, so the changes stay in step with the players: "12.5", "x" gives 12.5 and 0.
        cambios << (ok && std::isfinite(v) ? v : 0.0);
    }
    a->mostrarPuntaje(segundos, jugadores, puntos, cambios);
    subirPuntaje(a);
}

void IndianRummyScene::subirPuntaje(CongaLayout* a)
{
    // The panel and its countdown stand where the area puts them, but above the seats and the
    // chat, and the countdown wholly on the stage.
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    for (platform::View* v :
         {static_cast<platform::View*>(a->ventanaPuntos()), static_cast<platform::View*>(a->timerMano())}) {
        // Only a view still inside the area is moved, since its position is then in the area's
        // coordinates. One raised earlier is left where it is.
        if (!v || v->parentView() != a)
            continue;
        marco->agregarVentana(v, a, v->pos());
    }
    if (CountdownSiguienteMano* c = a->timerMano()) {
        // Uses the left edge of the countdown's box, not its origin. An edge at -12 on the stage
        // moves the countdown 12 to the right.
        const double izquierda = marco->mapToScene(c->pos() + CountdownSiguienteMano::caja().topLeft()).x();
        if (izquierda < 0)
            c->setX(c->x() - izquierda);
    }
}

// Replaces the base handling: the points are ignored and the player's marker is hidden whenever a
// score arrives.
void IndianRummyScene::netConga_setPuntaje(Jugador* jugador, int)
{
    if (LayoutJuegoGral* marco = layoutGral())
        if (MarcadorPuntajeSimpleTrick* m = marco->getMarcadorPuntajeSimpleJugador(jugador))
            m->setVisible(false);
}

void IndianRummyScene::netConga_habilitarRobarMazo()
{
    CongaScene::netConga_habilitarRobarMazo();
    // Follows the base call, so the pile ends up hidden whatever that call did to it.
    if (IndianRummyBaza* b = indianBaza())
        b->ocultarPozo();
}

void IndianRummyScene::netConga_abandonarSiguienteMano(bool leaving)
{
    if (IndianRummyDealer* d = indianRummyDealer())
        d->enviarAbandonoMano(false, leaving);
}

void IndianRummyScene::netConga_abandonarMano()
{
    if (IndianRummyDealer* d = indianRummyDealer())
        d->enviarAbandonoMano(true);
}

// idioma: etiquetas meFui
void IndianRummyScene::netIndian_jugadorAbandonoMano(Jugador* jugador)
{
    if (!jugador)
        return;
    // Only the user's own departure clears melds, cards and arrows from the hand; for another
    // player there is just the chat line.
    if (Usuario::soyYo(jugador)) {
        if (IndianRummyBaza* b = indianBaza()) {
            b->limpiarJuegos();
            b->limpiarCartas();
            b->mazoConga()->ocultarFlechas();
        }
    }
    // A local line of the table chat, as if the player had said it; nothing is sent.
    ChatManager::recvChatMsg(jugador, QStringLiteral(" ") + Idioma::getEtiqueta(QStringLiteral("meFui")),
                             ChatManager::CHANNEL_MESA);
}

void IndianRummyScene::mesaConga_enviarCortar(const QString& texto)
{
    // Empty parts survive the split, so each field keeps its position for the dealer's check.
    if (IndianRummyDealer* d = indianRummyDealer())
        d->enviarDeclaracion(texto.split(u'|'));
}
