#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

namespace platform {

// Facts about the device and the application, opening addresses in the browser, and the window's
// full-screen and keep-awake states.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;
    virtual QString osName() const = 0;         // the operating system's name and version
    virtual QString runtimeVersion() const = 0; // the runtime's version text
    virtual QString playerType() const = 0;     // the kind of player ("Desktop", ...)
    virtual QString language() const = 0;       // two-letter device language, "en" when unknown
    virtual QString manufacturer() const = 0;   // the device maker text; contains "iOS" on iOS
    virtual QSize screenSize() const = 0;       // in device pixels; empty without a screen
    virtual QString applicationId() const = 0;
    virtual QString applicationVersion() const = 0;
    // Opens an http or https address in the browser; anything else is refused (false).
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void keepAwake(bool on) = 0;
};

} // namespace platform
