#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

namespace platform {

// Facts about the device and the application, and opening addresses in the browser.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;
    virtual QString osName() const = 0;         // e.g. "Linux 6.1"
    virtual QString runtimeVersion() const = 0; // the runtime's version text
    virtual QString playerType() const = 0;     // the kind of player ("Desktop", "PlugIn", ...)
    virtual QString language() const = 0;       // two-letter device language
    virtual QString manufacturer() const = 0;
    virtual QSize screenSize() const = 0;
    virtual QString applicationId() const = 0;
    virtual QString applicationVersion() const = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void keepAwake(bool on) = 0;
};

} // namespace platform
