#pragma once

#include <QRectF>
#include <functional>
#include <optional>

class QObject;

namespace platform {

// The on-screen keyboard of a touch device. On the desktop it never shows.
class SoftKeyboard {
public:
    using Listener = std::function<void(bool open)>;
    virtual ~SoftKeyboard() = default;

    // Height in screen pixels of the keyboard now showing; 0 while hidden or not yet measured.
    virtual double height() const = 0;
    // The app moves its own view out of the keyboard's way: the platform neither pans nor
    // resizes it.
    virtual void setManualPanning(bool on) = 0;
    // Opening and closing notices; one listener per owner, dropped when the owner is destroyed.
    virtual void addListener(const QObject* owner, Listener listener) = 0;
    virtual void removeListener(const QObject* owner) = 0;
    // The part of the stage that must stay visible above the keyboard, in stage coordinates.
    virtual void setAreaOfInterest(std::optional<QRectF> area) = 0;
    virtual std::optional<QRectF> areaOfInterest() const = 0;
};

} // namespace platform
