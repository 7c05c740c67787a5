/*
 * Carries Hearts events between the dealer and the views. Calls from the dealer end in the hand,
 * the table area or the surrounding frame, and the cards chosen in the hand go back out through
 * the dealer. Those parts are looked up at the moment of each call, and a step whose part is
 * missing is skipped. At the end of a game the result panel is prepared before the winners are
 * loaded into it and completed afterwards.
 */
#include "trickgame/copas/CopasMesaScene.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/AnimacionDamaPica.h"
#include "trickgame/AnimacionLuna.h"
#include "trickgame/AnimacionRompeCorazon.h"
#include "trickgame/copas/CopasDealer.h"
#include "trickgame/copas/UI/CopasBaza.h"
#include "trickgame/copas/UI/CopasLayout.h"

#include <QPointer>
#include <cmath>

CopasDealer* CopasMesaScene::copasDealer()
{
    // CopasDealer declares no Q_OBJECT, so qobject_cast is not an option here; the result is null
    // when the current dealer belongs to another game.
    return dynamic_cast<CopasDealer*>(trickGameDealer());
}

CopasLayout* CopasMesaScene::copasLayout() const
{
    return qobject_cast<CopasLayout*>(trickGameLayout());
}

void CopasMesaScene::setUp(Juego* owner)
{
    TrickGameMesaScene::setUp(owner);
    // The area keeps this back reference in a QPointer, so it turns null by itself once the scene
    // is destroyed.
    if (CopasLayout* area = copasLayout())
        area->copasDelegate = this;
}

void CopasMesaScene::netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    LayoutJuegoGral* marco = layoutGral();
    Mesa* m = mesa();
    // The order of the tests matters: the frame and table are checked before use, and the user's
    // data is read only once it is configured. A position of -1 means the user has no seat at this
    // table.
    if (!marco || !copasLayout() || !m || !Usuario::configurado() ||
        m->posJugador(Usuario::jugador()) == -1) {
        qCDebug(lcFamily) << "Hearts end panel not shown: the user does not sit here";
        return;
    }
    PanelGanadorAbandono* panel = marco->panelGanadorAbandono();
    if (panel) {
        panel->gotoState(QString::fromLatin1(PanelGanadorAbandono::REVANCHA));
        panel->setTimer(-1);
        if (BotonComun* revancha = panel->botonRevancha()) {
            revancha->setVisible(true);
            // idioma: etiquetas aceptarRevancha
            revancha->etiquetar(Idioma::getEtiqueta(QStringLiteral("aceptarRevancha")));
            // Dropping the earlier listener first keeps just one on the button. Otherwise a second
            // game ending on the same panel would add another, and one press would confirm twice.
            revancha->removeEventListener(platform::ViewEvents::CLICK, this);
            // The guarded pointer makes a press that comes after the scene is gone do nothing.
            QPointer<CopasMesaScene> escena = this;
            revancha->addEventListener(platform::ViewEvents::CLICK, this, [escena](const platform::Event&) {
                if (escena)
                    escena->mesaLayout_confirmarPartido(true);
            });
        }
    }
    // The winners are loaded even without a panel; only the panel's own details below are left out
    // then.
    marco->ganadoresJuego(jugadores, usuarioGano, true);
    if (!panel)
        return;
    if (platform::TextField* descripcion = panel->descripcion())
        descripcion->setVisible(false);
    panel->diferenciaSaldo(Usuario::difSaldo(), Usuario::saldo());
    // The rating loses its fraction, so 1523.9 is passed on as 1523, while the difference goes
    // through unchanged.
    panel->diferenciaRanking(Usuario::difElo(), std::trunc(Usuario::elo()));
}

void CopasMesaScene::mesa_respuestaConfirmacionPartido(const QStringList& argumentos)
{
    TrickGameMesaScene::mesa_respuestaConfirmacionPartido(argumentos);
    // This does not touch the dealer's own flag, so the first score event runs the marker setup
    // again; the setup has to bear being repeated.
    netCopas_setupMarcadores();
}

void CopasMesaScene::mesaCopas_pasarCartas(const QList<Carta>& cartas)
{
    // The hand is not changed here: its cards leave only when the server's pass notice comes back
    // through netCopas_avisoCartasPasadas.
    if (CopasDealer* d = copasDealer())
        d->pasarCartas(cartas);
}

void CopasMesaScene::netCopas_habilitarPasarCartas(int n)
{
    if (CopasLayout* area = copasLayout())
        if (CopasBaza* mano = area->copasBaza())
            mano->habilitarPasarCartas(n);
}

void CopasMesaScene::netCopas_avisoCartasPasadas(Jugador* jugador, const QList<Carta>& cartas)
{
    if (CopasLayout* area = copasLayout())
        if (CopasBaza* mano = area->copasBaza())
            mano->avisoPasarCartas(jugador, cartas);
}

void CopasMesaScene::netCopas_avisoCartasRecibidas(Jugador* jugador, const QList<Carta>& cartas)
{
    if (CopasLayout* area = copasLayout())
        if (CopasBaza* mano = area->copasBaza())
            mano->avisoCartasRecibidas(jugador, cartas);
}

void CopasMesaScene::netCopas_ganadoresOrdenados(const QStringList& campos)
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ganadoresOrdenados(campos);
}

void CopasMesaScene::netCopas_setupMarcadores()
{
    LayoutJuegoGral* marco = layoutGral();
    if (marco && mesa())
        marco->setMarcadoresPuntajeSimple(mesa()->maxJugadores());
}

void CopasMesaScene::netCopas_setPuntaje(Jugador* jugador, int puntos)
{
    LayoutJuegoGral* marco = layoutGral();
    // A missing frame and a player without a marker end the same way: the score is logged as
    // skipped and nothing is drawn.
    MarcadorPuntajeSimpleTrick* m = marco ? marco->getMarcadorPuntajeSimpleJugador(jugador) : nullptr;
    if (!m) {
        qCDebug(lcFamily) << "Hearts score skipped: the player has no seat here";
        return;
    }
    m->cargarValor(puntos);
    // A marker that was hidden so far appears together with its value, so it is not seen empty.
    m->setVisible(true);
}

// The player is dereferenced for the message, so callers must pass a non-null one, as the dealer
// does after resolving it. The message and the clip are independent: either is shown when the
// other's view is missing.
void CopasMesaScene::netCopas_avisoMoon(Jugador* jugador)
{
    // idioma: etiquetas alcanzoLuna
    // The message line is plain text: the nickname shows as typed.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevoMensajeJuego(jugador->nickname() + QLatin1Char(' ') +
                                 Idioma::getEtiqueta(QStringLiteral("alcanzoLuna")));
    // The clip is created only once there is an area to take it, so none is left without an owner.
    if (CopasLayout* area = copasLayout())
        area->reproducir(new AnimacionLuna());
}

void CopasMesaScene::netCopas_avisoRompeCorazon()
{
    if (CopasLayout* area = copasLayout())
        area->reproducir(new AnimacionRompeCorazon());
}

void CopasMesaScene::netCopas_avisoDamaPica()
{
    if (CopasLayout* area = copasLayout())
        area->reproducir(new AnimacionDamaPica());
}
