#include "trickgame/spades/SpadesMesaScene.h"

#include "core/net/NetDealer.h"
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
    TrickGameMesaScene::netTrick_repartirCartas(cartas);
}

void SpadesMesaScene::netSpades_setContrato(Jugador*, int, int) {}

void SpadesMesaScene::netSpades_resultadosMano(int segundos, const QStringList& primeros,
                                               const QStringList& segundos_)
{
    if (TablaResultadosSpades* t = tablaResultados()) {
        t->setPuntosTimer(segundos, primeros, segundos_);
        t->mostrar();
    }
}

void SpadesMesaScene::netSpades_puntosTotales(const QStringList& primeros, const QStringList& segundos)
{
    if (TablaResultadosSpades* t = tablaResultados())
        t->setPuntos(primeros, segundos);
}
