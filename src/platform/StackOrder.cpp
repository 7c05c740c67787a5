#include "platform/StackOrder.h"

#include "platform/View.h"

namespace platform {

void stackInOrder(const QList<View*>& views)
{
    // A view's z is its depth among its siblings (layer, then place in the layer).
    const View* previous = nullptr;
    bool raising = false;
    for (View* v : views) {
        if (!v)
            continue;
        raising =
            raising ||
            (previous && (v->parentView() != previous->parentView() || previous->zValue() >= v->zValue()));
        if (raising)
            v->bringToFront();
        previous = v;
    }
}

} // namespace platform
