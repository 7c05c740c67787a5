/*
 * Logs outgoing page calls and files callbacks by name in callbacks_, the collection invoke() and
 * removeCallback() work on, passing each callback's owner along with it.
 */
#include "platform/DesktopHostPage.h"

#include "platform/Log.h"

namespace platform {

QString DesktopHostPage::call(const QString& function, const QStringList& args)
{
    qCDebug(lcPlatform) << "host page: call" << function << args;
    return {};
}

void DesktopHostPage::captureMouseWheel(bool on)
{
    qCDebug(lcPlatform) << "host page: capture mouse wheel" << on;
}

void DesktopHostPage::addCallback(const QString& name, Callback cb, const QObject* owner)
{
    qCDebug(lcPlatform) << "host page: callback" << name;
    callbacks_.add(name, std::move(cb), owner);
}

} // namespace platform
