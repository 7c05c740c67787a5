/*
 * Converts the stage position into a view's coordinates, or returns it unchanged without a view.
 */
#include "platform/ViewEvents.h"

#include "platform/View.h"

namespace platform {

QPointF PointerEvent::localPos(const View* v) const
{
    if (!v)
        v = currentTarget ? currentTarget : target;
    return v ? v->mapFromScene(stagePos) : stagePos;
}

} // namespace platform
