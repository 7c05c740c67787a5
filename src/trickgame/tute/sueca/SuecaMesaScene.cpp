/*
 * Forwards the round's results to the two-side sheet, found through the table area; when area or
 * sheet is missing the calls do nothing.
 */
#include "trickgame/tute/sueca/SuecaMesaScene.h"

#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/tute/sueca/UI/SuecaLayout.h"

namespace {
QVariant puntosOGuion(int puntos)
{
    return puntos > 0 ? QVariant(puntos) : QVariant(QStringLiteral("-"));
}
} // namespace

SuecaLayout* SuecaMesaScene::suecaLayout() const
{
    return qobject_cast<SuecaLayout*>(trickGameLayout());
}

TablaPuntosHokm* SuecaMesaScene::hojaSueca() const
{
    SuecaLayout* area = suecaLayout();
    return area ? area->tablaPuntos() : nullptr;
}

void SuecaMesaScene::netTute_puntajeRonda(int a1, int b1, int a2, int b2)
{
    if (TablaPuntosHokm* hoja = hojaSueca()) {
        hoja->puntajeRonda({puntosOGuion(a1), puntosOGuion(a2)});
        // Hands go in as plain numbers, so only points turn into a dash at 0.
        hoja->cargarDatos(0, 0, {b1, b2});
    }
}

void SuecaMesaScene::netTute_ManosGanadas(int ms, int, int)
{
    // Whole seconds less two: 5000 ms gives 5 - 2 = 3.
    if (TablaPuntosHokm* hoja = hojaSueca())
        hoja->setTimer(ms / 1000 - 2);
}
