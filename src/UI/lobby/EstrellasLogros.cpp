/*
 * Builds three equal stars in a row and later reveals them from the left, finding each one by its
 * numbered name.
 */
#include "UI/lobby/EstrellasLogros.h"

#include "UI/estilo/ArteUI.h"
#include "UI/lobby/ArtePropio.h"

EstrellasLogros::EstrellasLogros(platform::View* parent) : platform::View(QStringLiteral("estrellas"), parent)
{
    const QRectF caja(0, 0, LADO, LADO);
    for (int i = 1; i <= 3; ++i) {
        auto* e = add(new View(QStringLiteral("estrella%1").arg(i)));
        ArteUI::pintar(e, caja, QStringLiteral("EstrellasLogros.estrella"),
                       [caja](QPainter& p) { ArtePropio::estrella(p, caja); });
        // Stars start at x 0, 24 and 48, leaving gaps of 2.
        e->setPos((i - 1) * (LADO + 2), 0);
        e->setVisible(false);
    }
}

void EstrellasLogros::setCantidadVisible(int n)
{
    // With n at 0 or below nothing changes.
    for (int i = 1; i <= 3 && i <= n; ++i)
        child(QStringLiteral("estrella%1").arg(i))->setVisible(true);
}
