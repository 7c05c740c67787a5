/*
 * Reads facts about the machine and the application from Qt's global state, and passes wishes on
 * to the window and the system's browser. Nothing is stored here, so each answer is read afresh.
 * openUrl goes ahead only if openable agrees, and both full-screen methods look up their window
 * through mainWindow at every call.
 */
#include "platform/QtDeviceFacts.h"

#include "platform/Log.h"
#include "platform/UrlPolicy.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>

namespace platform {

QString QtDeviceFacts::osName() const
{
    return QSysInfo::prettyProductName();
}

QString QtDeviceFacts::runtimeVersion() const
{
    return QStringLiteral("Qt %1").arg(QLatin1String(qVersion()));
}

QString QtDeviceFacts::language() const
{
    const QString code = QLocale::languageToCode(QLocale::system().language());
    // Only two lower-case letters pass: "de" stays "de", while a three-letter code such as "fil",
    // or the "C" of the plain C locale, becomes "en".
    const bool plain = code.size() == 2 && code.at(0).isLower() && code.at(1).isLower();
    return plain ? code : QStringLiteral("en");
}

QString QtDeviceFacts::manufacturer() const
{
    const QString product = QSysInfo::productType();
    // Only "ios" is respelled; other product types follow "Qt " just as Qt gives them.
    return QStringLiteral("Qt ") + (product == QLatin1String("ios") ? QStringLiteral("iOS") : product);
}

QSize QtDeviceFacts::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Qt reports the size in device-independent pixels, so the ratio turns it into physical ones:
    // 1280 x 720 at 1.5 gives 1920 x 1080.
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

QString QtDeviceFacts::applicationId() const
{
    const QString domain = QCoreApplication::organizationDomain();
    const QString name = QCoreApplication::applicationName();
    // The domain is not reversed: "example.com" and "Game" give "example.com.Game".
    return domain.isEmpty() ? name : domain + QLatin1Char('.') + name;
}

QString QtDeviceFacts::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

bool QtDeviceFacts::openable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme and the host must both fit, so a mailto: address or a bare path is refused before
    // the system could pick a program for it.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool QtDeviceFacts::openUrl(const QUrl& url)
{
    if (!openable(url)) {
        qCDebug(lcPlatform) << "device: refused to open" << url::forLog(url);
        return false;
    }
    return QDesktopServices::openUrl(url);
}

QWindow* QtDeviceFacts::mainWindow()
{
    // The focused window wins, whichever of the application's windows that is; without focus the
    // first visible top-level one is taken, and null means that none is visible.
    if (QWindow* w = QGuiApplication::focusWindow())
        return w;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible())
            return w;
    return nullptr;
}

void QtDeviceFacts::setFullScreen(bool on)
{
    QWindow* w = mainWindow();
    if (!w)
        return;
    if (on)
        w->showFullScreen();
    else
        w->showNormal();
}

bool QtDeviceFacts::fullScreen() const
{
    const QWindow* w = mainWindow();
    return w && (w->windowStates() & Qt::WindowFullScreen);
}

void QtDeviceFacts::keepAwake(bool on)
{
    qCDebug(lcPlatform) << "device: keep awake" << on;
}

} // namespace platform
