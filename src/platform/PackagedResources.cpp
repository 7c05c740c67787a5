#include "platform/PackagedResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names the resource file (assets/art.qrc, lang/lang.qrc, assets/app.qrc) and must
// be used outside any namespace.
static void registerLibraryResources()
{
    Q_INIT_RESOURCE(art);
    Q_INIT_RESOURCE(lang);
    Q_INIT_RESOURCE(app);
}

namespace platform {

void initPackagedResources()
{
    static const bool done = (registerLibraryResources(), true);
    (void)done;
}

} // namespace platform
