/*
 * Opens nothing: an address passing the Qt implementation's check is just recorded.
 */
#include "FakeDeviceFacts.h"

#include "platform/QtDeviceFacts.h"

namespace testkit {

bool FakeDeviceFacts::openUrl(const QUrl& url)
{
    if (!platform::QtDeviceFacts::openable(url))
        return false;
    opened.append(url);
    return true;
}

} // namespace testkit
