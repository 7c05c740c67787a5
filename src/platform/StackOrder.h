#pragma once

#include <QList>

namespace platform {

class View;

// Stacks sibling views back to front in the order given, as bringToFront on each in turn would,
// except that the run at the start that already stands in that order stays where it is: laying a
// long row out again raises only what comes after its first view out of order. Null entries are
// skipped.
void stackInOrder(const QList<View*>& views);

} // namespace platform
