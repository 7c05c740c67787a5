/*
 * Gives an undrawn view a fixed hit rectangle, clickable once shown.
 */
#include "UI/mesa/BotonInvisible.h"

BotonInvisible::BotonInvisible(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    setHitArea(QRectF(0, 0, ANCHO, ALTO));
    setHandCursor(true);
    setVisible(false);
}
