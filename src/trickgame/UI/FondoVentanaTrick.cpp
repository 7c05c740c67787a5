/*
 * Builds one child view with a panel state for each table colour, and makes the given rectangle
 * the window's hit area.
 */
#include "trickgame/UI/FondoVentanaTrick.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "platform/View.h"

#include <QPainter>

platform::View* FondoVentanaTrick::crear(platform::View* ventana, const QRectF& caja, const QString& clave)
{
    auto* fondo = ventana->add(new platform::View(QStringLiteral("fondo")));
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        // The colour names the state and also ends the art key, which keeps one window's panels
        // apart.
        ArteUI::estado(fondo, color, caja, clave + u'/' + color,
                       [caja, tonos](QPainter& p) { DibujoUI::panel(p, caja, tonos, 14); });
    }
    fondo->gotoState(QStringLiteral("verde"));
    // The window keeps the pointer: nothing of the table under it reacts.
    ventana->setHitArea(caja);
    return fondo;
}
