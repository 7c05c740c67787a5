/*
 * Forwards hand results and totals from the dealer to the score sheet, which is looked up through
 * the table area at each call. Without an area or a sheet of the expected type the data is
 * dropped.
 */
#include "trickgame/tarneeb/syrian/SyrianMesaScene.h"

#include "trickgame/UI/LayoutParticularTrickGame.h"

TablaResultados400* SyrianMesaScene::hoja() const
{
    LayoutParticularTrickGame* area = trickGameLayout();
    return area ? qobject_cast<TablaResultados400*>(area->tablaPuntaje()) : nullptr;
}

void SyrianMesaScene::netSyrian_resultadosMano(int segundos, const QList<TablaResultados400::Fila>& filas)
{
    if (TablaResultados400* t = hoja()) {
        t->cargarFilas(segundos, filas);
        t->mostrar();
    }
}

void SyrianMesaScene::netSyrian_puntosTotales(const QList<TablaResultados400::Fila>& filas)
{
    if (TablaResultados400* t = hoja())
        t->setTotales(filas);
}
