#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace platform {
class View;
}

// The drawings the login and goodbye views share: the felt backdrop, the medal's frame with its
// default emblem (seen while the medal has not loaded), a fan of cards behind it, and the busy
// clock.
namespace LoginArte {

// The design's full stage.
QRectF escenario();
// A dark green felt with a soft light in the middle, over `r`.
void dibujarFondo(QPainter& p, const QRectF& r);
// A rounded card-table panel with a gold edge.
void dibujarPanel(QPainter& p, const QRectF& r);
// The medal's frame centred on `centro`, named "marcoMedallon": a gold ring around a dark disc
// with the four suits, under the 100 x 100 medal.
platform::View* crearMarcoMedallon(platform::View* parent, const QPointF& centro);
// Five cards fanned upwards from `centro`, named "abanico".
platform::View* crearAbanico(platform::View* parent, const QPointF& centro);
// A ring with a gap that turns on every frame tick while it is shown, centred on `centro`.
platform::View* crearReloj(platform::View* parent, const QPointF& centro, const QString& nombre);

} // namespace LoginArte
