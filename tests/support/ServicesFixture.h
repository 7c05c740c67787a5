#pragma once

#include "ManualScheduler.h"
#include "platform/QtAssets.h"

#include <gtest/gtest.h>
#include <memory>

namespace platform {
class Stage;
} // namespace platform

namespace testkit {

// Installs a ManualScheduler and the real asset library into platform::Services for its lifetime
// and drops them (and every tween) afterwards, through the Services setters only.
class ServicesScope {
public:
    ServicesScope();
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

    ManualScheduler& scheduler() { return *scheduler_; }
    platform::QtAssets& assets() { return *assets_; }
    // A stage made on first use (not shown; offscreen it renders like a window).
    platform::Stage& stage();

private:
    ManualScheduler* scheduler_ = nullptr;
    platform::QtAssets* assets_ = nullptr;
    std::unique_ptr<platform::Stage> stage_;
};

// Base of test fixtures that need the scheduler, the assets or a stage.
class ServicesFixture : public ::testing::Test {
protected:
    ManualScheduler& scheduler() { return services_.scheduler(); }
    platform::QtAssets& assets() { return services_.assets(); }
    platform::Stage& stage() { return services_.stage(); }
    void advance(qint64 ms) { services_.scheduler().advance(ms); }
    void frames(int n) { services_.scheduler().frames(n); }

private:
    ServicesScope services_;
};

} // namespace testkit
