#pragma once

#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
namespace platform {
class View;
}

// The toolkit's drawings as pieces of art: each is rendered once per size and screen density into
// a cached picture and drawn as one image. So a control at half opacity looks like its whole
// drawing made half transparent, not like overlapping strokes showing through each other.
class ArteUI {
public:
    // Draws in the view's own coordinates, within `caja`.
    using Dibujo = std::function<void(QPainter&)>;

    // The view's own content. `clave` names the drawing and everything it depends on (the same
    // key must always mean the same drawing); the box's size is added to it.
    static void pintar(platform::View* v, const QRectF& caja, const QString& clave, const Dibujo& dibujo);
    // A named state of the view showing the drawing.
    static int estado(platform::View* v, const QString& nombre, const QRectF& caja, const QString& clave,
                      const Dibujo& dibujo);
};
