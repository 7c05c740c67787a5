#pragma once

#include <QRectF>
#include <QString>

namespace platform {
class View;
}

// The background of the trick games' windows: a panel in each table colour, one view state per
// colour ("verde" shown first).
namespace FondoVentanaTrick {

platform::View* crear(platform::View* ventana, const QRectF& caja, const QString& clave);

} // namespace FondoVentanaTrick
