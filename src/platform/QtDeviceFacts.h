#pragma once

#include "platform/DeviceFacts.h"

class QWindow;

namespace platform {

// Real facts from Qt: QSysInfo, QLocale, the primary screen, QCoreApplication's name, domain
// and version. Full screen acts on the client's top-level window; keeping awake is the desktop's
// business, so it only notes the wish.
class QtDeviceFacts final : public DeviceFacts {
public:
    QString osName() const override;
    QString runtimeVersion() const override;
    QString playerType() const override { return QStringLiteral("Desktop"); }
    QString language() const override;
    QString manufacturer() const override;
    QSize screenSize() const override;
    QString applicationId() const override;
    QString applicationVersion() const override;
    bool openUrl(const QUrl& url) override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    void keepAwake(bool on) override;

    static bool openable(const QUrl& url);

private:
    static QWindow* mainWindow();
};

} // namespace platform
