#pragma once

#include "platform/KeyboardListeners.h"
#include "platform/SoftKeyboard.h"

namespace testkit {

// A soft keyboard the test opens and closes. open() sets the height (which may be 0, as a device
// may report before it has measured) and sends the opening notice; setHeight changes it quietly.
class FakeSoftKeyboard final : public platform::SoftKeyboard {
public:
    void open(double h = 0)
    {
        height_ = h;
        listeners_.notify(true);
    }
    void close()
    {
        height_ = 0;
        listeners_.notify(false);
    }
    void setHeight(double h) { height_ = h; }
    bool manualPanning() const { return manualPanning_; }
    int listenerCount() const { return listeners_.count(); }

    double height() const override { return height_; }
    void setManualPanning(bool on) override { manualPanning_ = on; }
    void addListener(const QObject* owner, Listener listener) override
    {
        listeners_.add(owner, std::move(listener));
    }
    void removeListener(const QObject* owner) override { listeners_.remove(owner); }
    void setAreaOfInterest(std::optional<QRectF> area) override { area_ = area; }
    std::optional<QRectF> areaOfInterest() const override { return area_; }

private:
    double height_ = 0;
    bool manualPanning_ = false;
    platform::KeyboardListeners listeners_;
    std::optional<QRectF> area_;
};

} // namespace testkit
