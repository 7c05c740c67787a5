#pragma once

#include "platform/KeyboardListeners.h"
#include "platform/SoftKeyboard.h"

namespace platform {

// The desktop has a real keyboard: the soft one never opens and its height is 0. Listeners and
// the area of interest are kept so callers behave as on a device.
class DesktopSoftKeyboard final : public SoftKeyboard {
public:
    double height() const override { return 0; }
    void setManualPanning(bool) override {}
    void addListener(const QObject* owner, Listener listener) override
    {
        listeners_.add(owner, std::move(listener));
    }
    void removeListener(const QObject* owner) override { listeners_.remove(owner); }
    void setAreaOfInterest(std::optional<QRectF> area) override { area_ = area; }
    std::optional<QRectF> areaOfInterest() const override { return area_; }

private:
    KeyboardListeners listeners_;
    std::optional<QRectF> area_;
};

} // namespace platform
