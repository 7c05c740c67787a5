#include "platform/QtAssets.h"
#include "platform/QtScheduler.h"
#include "platform/Services.h"

namespace platform {

void Services::installDefaults()
{
    setScheduler(std::make_unique<QtScheduler>());
    setAssets(std::make_unique<QtAssets>());
}

} // namespace platform
