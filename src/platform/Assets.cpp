/*
 * Deletes views where their full type is known, so the destructor runs.
 */
#include "platform/Assets.h"

#include "platform/View.h"

namespace platform {

void Assets::deleteView(View* v)
{
    delete v;
}

} // namespace platform
