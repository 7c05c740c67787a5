/*
 * Turns a drawing callback into shared art and gives it to a view as its content or as a named
 * state. Both ways go through one table that lives as long as the program, keyed by the drawing's
 * key plus the box's size and corner, so a repeated key returns the stored art and ignores the new
 * callback.
 */
#include "UI/estilo/ArteUI.h"

#include "platform/Art.h"
#include "platform/View.h"

#include <QHash>
#include <QPainter>

namespace {

std::shared_ptr<const platform::Art> arte(const QRectF& caja, const QString& clave,
                                          const ArteUI::Dibujo& dibujo)
{
    static QHash<QString, std::shared_ptr<const platform::Art>> hechas;
    const QString nombre = QStringLiteral("ui/%1/%2x%3@%4,%5")
                               .arg(clave)
                               .arg(caja.width())
                               .arg(caja.height())
                               .arg(caja.left())
                               .arg(caja.top());
    if (auto it = hechas.constFind(nombre); it != hechas.cend())
        return *it;
    auto a =
        platform::Art::fromPainter(nombre, caja.size(), [caja, dibujo](QPainter& p, const QRectF& destino) {
            // Maps the box onto the target: a 56 x 56 box starting at (-3, -3), drawn into 112 x
            // 112, is scaled by 2 and its corner lands on the target's corner.
            p.translate(destino.topLeft());
            p.scale(destino.width() / caja.width(), destino.height() / caja.height());
            p.translate(-caja.topLeft());
            dibujo(p);
        });
    hechas.insert(nombre, a);
    return a;
}

} // namespace

void ArteUI::pintar(platform::View* v, const QRectF& caja, const QString& clave, const Dibujo& dibujo)
{
    // An empty box would make the scaling in arte divide by zero.
    if (caja.isEmpty()) {
        v->clearContent();
        return;
    }
    v->setArt(arte(caja, clave, dibujo), caja);
}

int ArteUI::estado(platform::View* v, const QString& nombre, const QRectF& caja, const QString& clave,
                   const Dibujo& dibujo)
{
    return v->addArtState(nombre, arte(caja, clave, dibujo), caja);
}
