/*
 * Hands the test services over to platform::Services and keeps plain pointers to them, which stay
 * usable until the destructor clears the slots.
 */
#include "ServicesFixture.h"

#include "platform/QtAssets.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

namespace testkit {

ServicesScope::ServicesScope()
{
    auto s = std::make_unique<ManualScheduler>();
    scheduler_ = s.get();
    platform::Services::setScheduler(std::move(s));
    auto a = std::make_unique<platform::QtAssets>();
    assets_ = a.get();
    platform::Services::setAssets(std::move(a));
}

ServicesScope::~ServicesScope()
{
    // Stage and tweens go first, while the scheduler and assets are still installed.
    stage_.reset();
    platform::Tween::cancelAll();
    platform::Services::setAssets(nullptr);
    platform::Services::setScheduler(nullptr);
}

platform::Stage& ServicesScope::stage()
{
    if (!stage_)
        stage_ = std::make_unique<platform::Stage>();
    return *stage_;
}

} // namespace testkit
