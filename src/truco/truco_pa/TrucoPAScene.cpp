/*
 * Narrows the shared Truco table to fewer controls and hands the round's scores and mano de once
 * notices to its own layout, dropping them when that layout is absent.
 */
#include "truco/truco_pa/TrucoPAScene.h"

#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/LayoutTrucoPA.h"
#include "truco/UI/TablaPuntosChica.h"

// Null when the current layout is of another type, so callers test the result.
LayoutTrucoPA* TrucoPAScene::trucoPALayout() const
{
    return qobject_cast<LayoutTrucoPA*>(trucoLayout());
}

void TrucoPAScene::placeControles()
{
    // The base placement runs first; the changes below would otherwise be overwritten by it.
    TrucoScene::placeControles();
    ControlesTruco* c = controles();
    if (!c)
        return;
    // The casts give the braced list one element type, which its deduction needs.
    for (platform::View* v :
         {c->cantos(), static_cast<platform::View*>(c->botonCantos()), c->toques(),
          static_cast<platform::View*>(c->botonToques()), static_cast<platform::View*>(c->botonEcharPerros()),
          static_cast<platform::View*>(c->botonCalcularPuntos())})
        v->setVisible(false);
    c->botonCartaTapada()->setVisible(true);
    c->botonCartaTapada()->setX(37);
    c->botonIrseMazo()->setX(91);
}

void TrucoPAScene::netTruco_puntajeRonda(int a, int b, int c, int d)
{
    if (LayoutTrucoPA* area = trucoPALayout()) {
        // Four figures become two totals: 1, 2, 3, 0 shows 3 and 3.
        area->tablaPuntosSimple()->mostrarPuntos(1, a + b);
        area->tablaPuntosSimple()->mostrarPuntos(2, c + d);
    }
}

void TrucoPAScene::netTruco_avisoManoDeOnce(const QStringList& campos)
{
    if (LayoutTrucoPA* area = trucoPALayout())
        area->avisoManoDeOnce(campos);
}

void TrucoPAScene::netTruco_avisoRespuestaManoDeOnce(const QString& respuesta)
{
    if (LayoutTrucoPA* area = trucoPALayout())
        area->avisoRespuestaManoDeOnce(respuesta);
}
