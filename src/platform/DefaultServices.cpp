#include "platform/QtScheduler.h"
#include "platform/Services.h"

namespace platform {

void Services::installDefaults()
{
    setScheduler(std::make_unique<QtScheduler>());
}

} // namespace platform
