/*
 * Keeps one callback per name and runs it on request while its owner lives.
 */
#include "platform/HostCallbacks.h"

namespace platform {

void HostCallbacks::add(const QString& name, HostPage::Callback cb, const QObject* owner)
{
    // The owner goes in twice: the raw address stays set after the QPointer clears, which tells a
    // destroyed owner from none given.
    entries_.insert(name, Entry{std::move(cb), owner, owner});
}

bool HostCallbacks::has(const QString& name) const
{
    auto it = entries_.constFind(name);
    return it != entries_.constEnd() && it->alive();
}

bool HostCallbacks::invoke(const QString& name, const QString& payload)
{
    auto it = entries_.constFind(name);
    if (it == entries_.constEnd())
        return false;
    if (!it->alive()) {
        entries_.erase(it);
        return false;
    }
    const HostPage::Callback cb = it->cb; // the callback may replace or remove itself
    cb(payload);
    return true;
}

} // namespace platform
