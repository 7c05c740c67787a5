/*
 * Lays a hidden gem over an outline of the same size, so reaching the level only switches the
 * gem's visibility and repaints nothing.
 */
#include "UI/lobby/DiamanteLogros.h"

#include "UI/estilo/ArteUI.h"
#include "UI/lobby/ArtePropio.h"

DiamanteLogros::DiamanteLogros(platform::View* parent) : platform::View(QStringLiteral("diamante"), parent)
{
    const QRectF caja(0, 0, LADO, LADO);
    ArteUI::pintar(this, caja, QStringLiteral("DiamanteLogros.contorno"),
                   [caja](QPainter& p) { ArtePropio::diamante(p, caja, false); });
    // The gem carries the same name as its parent view, so the pointer is kept for setConseguido.
    gema_ = add(new View(QStringLiteral("diamante")));
    ArteUI::pintar(gema_, caja, QStringLiteral("DiamanteLogros.gema"),
                   [caja](QPainter& p) { ArtePropio::diamante(p, caja, true); });
    gema_->setVisible(false);
}

void DiamanteLogros::setConseguido(bool si)
{
    gema_->setVisible(si);
}
