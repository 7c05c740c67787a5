/*
 * Serves device facts straight from public fields, so a value the test writes is what the next
 * query returns. Requests made of the device change fields of the same object, which the test
 * reads afterwards.
 */
#pragma once

#include "platform/DeviceFacts.h"

#include <QList>

namespace testkit {

// Device facts the test sets; opened addresses, full screen and keep-awake are recorded. Opening
// follows the real rule (http and https only).
class FakeDeviceFacts final : public platform::DeviceFacts {
public:
    // Fixed defaults keep results independent of the machine running the tests.
    QString os = QStringLiteral("Linux 6.1");
    QString runtime = QStringLiteral("Qt 6.4.2");
    QString player = QStringLiteral("Desktop");
    QString lang = QStringLiteral("en");
    QString maker = QStringLiteral("Qt debian");
    QSize screen{1280, 800};
    QString appId = QStringLiteral("cardclient");
    QString appVersion = QStringLiteral("1.0.0");

    // Accepted addresses in call order, repeats included; refused ones are absent.
    QList<QUrl> opened;
    // Holds the last request alone: switching on and then off reads as false, like never
    // switching.
    bool isFullScreen = false;
    bool awake = false;

    QString osName() const override { return os; }
    QString runtimeVersion() const override { return runtime; }
    QString playerType() const override { return player; }
    QString language() const override { return lang; }
    QString manufacturer() const override { return maker; }
    QSize screenSize() const override { return screen; }
    QString applicationId() const override { return appId; }
    QString applicationVersion() const override { return appVersion; }
    bool openUrl(const QUrl& url) override;
    void setFullScreen(bool on) override { isFullScreen = on; }
    bool fullScreen() const override { return isFullScreen; }
    void keepAwake(bool on) override { awake = on; }
};

} // namespace testkit
