/*
 * Carries requests and scores from the dealer to the table area, and the user's choices from the
 * area back to the dealer. It stores neither bids nor scores: area, sheet and dealer are looked up
 * at each call, and a missing one ends the step quietly.
 */
#include "trickgame/tarneeb/TarneebMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/TablaPuntaje.h"
#include "trickgame/tarneeb/TarneebDealer.h"
#include "trickgame/tarneeb/UI/TarneebLayout.h"

#include <QVariantList>

TarneebLayout* TarneebMesaScene::tarneebLayout() const
{
    return qobject_cast<TarneebLayout*>(trickGameLayout());
}

TarneebDealer* TarneebMesaScene::tarneebDealer()
{
    return dynamic_cast<TarneebDealer*>(trickGameDealer());
}

void TarneebMesaScene::netTarneeb_askContrato(int n, const QString&, bool)
{
    if (TarneebLayout* area = tarneebLayout())
        area->pedirContrato(n);
}

void TarneebMesaScene::mesaTarneeb_pickContrato(int n)
{
    if (TarneebDealer* d = tarneebDealer())
        d->enviarContrato(n);
}

void TarneebMesaScene::mesaTarneeb_pickMuestra(const Carta& carta)
{
    // Only the suit travels; the rank of the card is dropped.
    if (TarneebDealer* d = tarneebDealer())
        d->enviarNuevaMuestra(carta.palo);
}

void TarneebMesaScene::netTarneeb_askMuestra()
{
    if (TarneebLayout* area = tarneebLayout())
        area->pedirMuestra();
}

void TarneebMesaScene::netTarneeb_setTotalPuntos(int a, int b)
{
    // Mode 0 marks a totals message. The Tarneeb sheet ignores it, because writing the new totals
    // here would make the next hand result count them as the previous ones.
    if (LayoutParticularTrickGame* area = trickGameLayout())
        if (TablaPuntaje* t = area->tablaPuntaje())
            t->cargarDatos(0, 0, {a, b});
}

void TarneebMesaScene::netTarneeb_setPuntosMano(int segundos, int a, int b)
{
    LayoutParticularTrickGame* area = trickGameLayout();
    TablaPuntaje* t = area ? area->tablaPuntaje() : nullptr;
    if (!t)
        return;
    // The numbers go in before the sheet is shown, so it does not appear with the last hand's.
    t->cargarDatos(segundos, 1, {a, b});
    t->mostrar();
}

void TarneebMesaScene::netTrick_repartirCartas(const QList<Carta>& cartas)
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ocultarMarcadoresPuntaje();
    TrickGameMesaScene::netTrick_repartirCartas(cartas);
}
