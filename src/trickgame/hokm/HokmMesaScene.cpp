/*
 * Carries the dealer's Hokm events to the table area, the score sheet, the hand and the frame. The
 * area and the sheet are looked up by cast on each call, so an event that finds none is dropped. A
 * new dealer empties the hand, after which several deals may add to it. The trump request goes
 * down to the area, and the user's answer comes back through mesaHokm_pickMuestra and leaves by
 * the dealer.
 */
#include "trickgame/hokm/HokmMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "config/Usuario.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/hokm/LecturaHokm.h"
#include "trickgame/hokm/UI/HokmLayout.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/tute/FinPartidoRevancha.h"

#include <QPointer>

HokmLayout* HokmMesaScene::hokmLayout() const
{
    return qobject_cast<HokmLayout*>(trickGameLayout());
}

TablaPuntosHokm* HokmMesaScene::hoja() const
{
    HokmLayout* area = hokmLayout();
    return area ? area->hokmPuntaje() : nullptr;
}

void HokmMesaScene::netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    Mesa* m = mesa();
    // posJugador gives -1 for someone without a seat, so a spectator gets no rematch panel.
    if (!hokmLayout() || !m || !Usuario::configurado() || m->posJugador(Usuario::jugador()) == -1) {
        qCDebug(lcFamily) << "Hokm end of match not shown: the user does not sit here";
        return;
    }
    // The callback may run after the scene is gone; the QPointer is null by then and the
    // confirmation is skipped.
    QPointer<HokmMesaScene> escena = this;
    FinPartidoRevancha::mostrar(layoutGral(), jugadores, usuarioGano, this, [escena] {
        if (escena)
            escena->hokm_confirmarPartido();
    });
}

void HokmMesaScene::hokm_confirmarPartido()
{
    mesaLayout_confirmarPartido(true);
}

void HokmMesaScene::netTrick_puntosContrato(int segundos, const QList<Jugador*>&,
                                            const QList<QStringList>& valores, bool)
{
    TablaPuntosHokm* h = hoja();
    if (!h)
        return;
    // Points restart at 0 for both sides before the hands are written. The player list and the
    // reconnection flag have no effect here.
    h->puntajeRonda({0, 0});
    // Only the first text of a row is used. An empty row still adds an empty text, so that the
    // next side keeps its index.
    QVariantList manos;
    for (const QStringList& v : valores)
        manos << (v.isEmpty() ? QString() : v.first());
    h->cargarDatos(segundos, 0, manos);
}

void HokmMesaScene::netHokm_puntosRonda(const QList<int>& puntos, const QList<int>&)
{
    if (TablaPuntosHokm* h = hoja()) {
        QVariantList v;
        for (int p : puntos)
            v << p;
        h->puntajeRonda(v);
    }
}

void HokmMesaScene::netHokm_nivelMazo(int nivel)
{
    // The stock is drawn from level 2 up; levels 1 and 0 both hide it.
    if (HokmLayout* area = hokmLayout())
        area->showMazo(nivel > 1);
}

void HokmMesaScene::netTrick_setRepartidor(Jugador* repartidor, int n)
{
    // The hand of one deal builds up over several deal messages: it is emptied here instead.
    if (TrickBaza* mano = trickBaza())
        mano->reset();
    TrickGameMesaScene::netTrick_setRepartidor(repartidor, n);
}

void HokmMesaScene::netHokm_setHakem(Jugador* hakem, const QList<Carta>& cartas)
{
    LayoutJuegoGral* marco = layoutGral();
    HokmLayout* area = hokmLayout();
    Mesa* m = mesa();
    if (!marco || !area || !m)
        return;
    // The old crowns go first, or the previous hakem would keep one beside the new one.
    marco->limpiarCoronas();
    marco->setCorona(hakem, true);
    const int asientos = m->maxJugadores();
    // The seat is found by comparing player pointers. A hakem found at no seat leaves -1, for
    // which posicionesCartas returns an empty list, so the crown is set but no card is thrown.
    int posHakem = -1;
    for (int p = 0; p < asientos && posHakem < 0; ++p)
        if (m->jugadorAt(p) == hakem)
            posHakem = p;
    const QList<int> posiciones = LecturaHokm::posicionesCartas(posHakem, int(cartas.size()), asientos,
                                                                [m](int p) { return m->jugadorAt(p); });
    // The position list is never longer than the card list, so one index serves both; cards beyond
    // the seated players are not shown.
    for (qsizetype i = 0; i < posiciones.size(); ++i)
        area->tirarCarta(m->jugadorAt(posiciones[i]), cartas[i]);
}

void HokmMesaScene::netTrick_repartirCartas(const QList<Carta>& cartas)
{
    if (TrickBaza* mano = trickBaza())
        mano->jugadorLevantaMesa(nullptr);
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ocultarMarcadoresPuntaje();
    TrickGameMesaScene::netTrick_repartirCartas(cartas);
}

void HokmMesaScene::netHokm_pedirMuestra()
{
    if (HokmLayout* area = hokmLayout())
        area->pedirMuestra();
}

void HokmMesaScene::mesaHokm_pickMuestra(const Carta& carta)
{
    // Only the suit of the chosen card is sent; its value plays no part.
    if (TrickGameDealer* d = trickGameDealer())
        d->enviarNuevaMuestra(carta.palo);
}
