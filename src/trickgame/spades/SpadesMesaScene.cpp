/*
 * Stands between the Spades dealer and the table area. Requests, bids and scores from the dealer
 * go to the bid window, the seat markers and the score sheet, and the player's pick goes back to
 * the dealer. The area, the sheet and the dealer are looked up at each use, and a step whose
 * target is absent or of another type is skipped.
 */
#include "trickgame/spades/SpadesMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "trickgame/spades/SpadesDealer.h"
#include "trickgame/spades/UI/SpadesLayout.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"

SpadesDealer* SpadesMesaScene::spadesDealer()
{
    return dynamic_cast<SpadesDealer*>(trickGameDealer());
}

SpadesLayout* SpadesMesaScene::spadesLayout() const
{
    return qobject_cast<SpadesLayout*>(trickGameLayout());
}

TablaResultadosSpades* SpadesMesaScene::tablaResultados() const
{
    SpadesLayout* area = spadesLayout();
    return area ? area->tablaResultadosSpades() : nullptr;
}

void SpadesMesaScene::netSpades_pedirContrato()
{
    // The zeros are placeholders: SpadesLayout ignores both arguments.
    if (SpadesLayout* area = spadesLayout())
        area->pedirContrato(0, 0);
}

void SpadesMesaScene::mesaSpades_pickContrato(int n)
{
    if (SpadesDealer* d = spadesDealer())
        d->enviarContrato(n);
}

void SpadesMesaScene::netTrick_repartirCartas(const QList<Carta>& cartas)
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ocultarMarcadoresPuntaje();
    // Spades are always trump: the ace of spades stands for them.
    netTrick_setMuestra(Carta(QStringLiteral("1"), QString::fromLatin1(Carta::PICA)));
    // The trump is set before this call, so it is already in place when the base handles the new
    // hand.
    TrickGameMesaScene::netTrick_repartirCartas(cartas);
}

void SpadesMesaScene::netSpades_setContrato(Jugador* jugador, int segundo, int primero)
{
    // Comes before the marker lookup, so a bid notice closes the window even when its player has
    // no seat here.
    if (SpadesLayout* area = spadesLayout())
        area->ocultarSeleccionMano();
    LayoutJuegoGral* marco = layoutGral();
    MarcadorPuntajeTrick* marcador = marco ? marco->getMarcadorPuntajeJugador(jugador) : nullptr;
    if (!marcador) {
        qCDebug(lcFamily) << "bid notice skipped: the player has no seat here";
        return;
    }
    marcador->valor1()->setText(QString::number(primero));
    marcador->valor2()->setText(QString::number(segundo));
    marcador->setVisible(true);
}

void SpadesMesaScene::netSpades_resultadosMano(int segundos, const QStringList& primeros,
                                               const QStringList& segundos_)
{
    if (TablaResultadosSpades* t = tablaResultados()) {
        // Filled before it is shown, so the sheet does not appear with the figures of the hand
        // before.
        t->setPuntosTimer(segundos, primeros, segundos_);
        t->mostrar();
    }
}

void SpadesMesaScene::netSpades_puntosTotales(const QStringList& primeros, const QStringList& segundos)
{
    // Updates the sheet without showing it; that is left to netSpades_resultadosMano.
    if (TablaResultadosSpades* t = tablaResultados())
        t->setPuntos(primeros, segundos);
}
