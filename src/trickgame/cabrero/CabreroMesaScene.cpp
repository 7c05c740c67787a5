/*
 * Shows the players' marks and drives the losers window on calls from the dealer. The window is
 * the layout's score table, looked up at each use and possibly absent. netCabrero_puntajeMano
 * loads the pause and opens it, and netCabrero_jugadoresPierdenRonda fills in the names.
 */
#include "trickgame/cabrero/CabreroMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"

#include <algorithm>

VentanaListaPerdedores* CabreroMesaScene::perdedores() const
{
    LayoutParticularTrickGame* area = trickGameLayout();
    // The cast gives null when the score table is of another type, so callers must test the
    // result.
    return area ? qobject_cast<VentanaListaPerdedores*>(area->tablaPuntaje()) : nullptr;
}

bool CabreroMesaScene::conAsiento(Jugador* jugador) const
{
    LayoutParticularTrickGame* area = trickGameLayout();
    // Null players end here too, which lets the dealer leave gaps in its lists.
    if (jugador && area && area->puestoDe(jugador) > 0)
        return true;
    qCDebug(lcFamily) << "Cabrero mark skipped: the player does not sit here";
    return false;
}

void CabreroMesaScene::netCabrero_puntajeRonda(const QList<Jugador*>& jugadores, const QList<int>& parciales,
                                               const QList<int>& totales)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    // The shortest list sets the limit: 3 players with 2 totals give two marks.
    const qsizetype n = std::min({jugadores.size(), parciales.size(), totales.size()});
    for (qsizetype i = 0; i < n; ++i) {
        if (!conAsiento(jugadores[i]))
            continue;
        marco->setMarcadorTrick(jugadores[i], parciales[i], totales[i]);
        marco->showMarcadorTrick(jugadores[i]);
    }
}

void CabreroMesaScene::netCabrero_puntajeMano(int ms, const QList<Jugador*>& jugadores,
                                              const QList<int>& puntos)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    const qsizetype n = std::min(jugadores.size(), puntos.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (!conAsiento(jugadores[i]))
            continue;
        // These scores come without a total, so -1 is passed in its place.
        marco->setMarcadorTrick(jugadores[i], puntos[i], -1);
        marco->showMarcadorTrick(jugadores[i]);
    }
    if (VentanaListaPerdedores* v = perdedores()) {
        // The names are not known yet, so the list is loaded empty before the window shows.
        v->cargarDatos(ms, 0, {});
        v->mostrar();
    }
}

void CabreroMesaScene::netCabrero_ocultarPerdedores()
{
    if (VentanaListaPerdedores* v = perdedores())
        v->ocultar();
}

void CabreroMesaScene::netCabrero_jugadoresPierdenRonda(const QList<Jugador*>& jugadores)
{
    QVariantList nombres;
    for (Jugador* j : jugadores)
        if (j)
            nombres << j->nickname();
    // No pause comes with the names, so -1 is passed for it; mostrar is not called here.
    if (VentanaListaPerdedores* v = perdedores())
        v->cargarDatos(-1, 0, nombres);
}

void CabreroMesaScene::netCabrero_jugadorPierdePartido(Jugador* jugador)
{
    // Another player's knock-out shows nothing here. The qualified call runs the Tute version
    // directly, with an empty list of winners.
    if (Usuario::configurado() && Usuario::soyYo(jugador))
        TuteMesaScene::netTrick_ganadores({}, false);
}
