/*
 * Unpacks the per-player results of a hand and the match totals into rows and hands them to the
 * Syrian scene. Both messages carry pairs of player and number, read by one shared helper; the
 * hand results have the countdown in front of them.
 */
#include "trickgame/tarneeb/syrian/SyrianDealer.h"

#include "core/net/ArgumentosMensaje.h"
#include "platform/Log.h"
#include "trickgame/tarneeb/syrian/SyrianMesaScene.h"

namespace {

// Pairs of (player, number) from `desde` on; a pair without a player is skipped.
QList<TablaResultados400::Fila> filas(const ComunicacionEvent& e, int desde)
{
    const ArgumentosMensaje a(e.data);
    QList<TablaResultados400::Fila> r;
    // With desde 1, fields 1 and 2 make the first row and fields 3 and 4 the second.
    for (int i = desde; i < a.size(); i += 2)
        if (Jugador* j = TrickGameDealer::jugadorDe(a.texto(i), e))
            r << TablaResultados400::Fila(j, a.entero(i + 1, LimitesDealer::PUNTOS));
    return r;
}

} // namespace

SyrianMesaScene* SyrianDealer::syrianDelegate() const
{
    return qobject_cast<SyrianMesaScene*>(trickGameDelegate());
}

void SyrianDealer::cbResultadosMano(const ComunicacionEvent& e)
{
    SyrianMesaScene* d = syrianDelegate();
    if (!d)
        return;
    // Integer division drops the fraction: a value read as 4500 gives 4 seconds.
    const int segundos = ArgumentosMensaje(e.data).entero(0, LimitesDealer::CUENTA) / 1000;
    d->netSyrian_resultadosMano(segundos, filas(e, 1));
}

void SyrianDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    if (SyrianMesaScene* d = syrianDelegate())
        d->netSyrian_puntosTotales(filas(e, 0));
}
