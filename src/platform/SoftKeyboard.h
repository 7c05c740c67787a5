#pragma once

namespace platform {

// The on-screen keyboard of a touch device; on the desktop it never shows.
class SoftKeyboard {
public:
    virtual ~SoftKeyboard() = default;
    // Height in stage pixels of the keyboard now showing; 0 when hidden.
    virtual double height() const = 0;
};

} // namespace platform
