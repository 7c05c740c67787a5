/*
 * Keeps one soft keyboard listener per owner and notifies the live ones over a snapshot.
 */
#include "platform/KeyboardListeners.h"

#include <algorithm>

namespace platform {

void KeyboardListeners::add(const QObject* owner, SoftKeyboard::Listener listener)
{
    // Adding again for the same owner replaces its listener and moves it to the end of the order.
    remove(owner);
    auto e = std::make_shared<Entry>();
    e->ownerAddress = owner;
    e->owner = owner;
    e->fn = std::move(listener);
    entries_.push_back(std::move(e));
}

void KeyboardListeners::remove(const QObject* owner)
{
    // Erasing alone is not enough: a running notify still shares the entry through its snapshot
    // and checks this flag.
    for (auto& e : entries_)
        if (e->ownerAddress == owner)
            e->removed = true;
    std::erase_if(entries_, [](const auto& e) { return !e->alive(); });
}

void KeyboardListeners::notify(bool open)
{
    const auto snapshot = entries_; // a listener may add or remove listeners
    for (const auto& e : snapshot)
        if (e->alive())
            e->fn(open);
}

int KeyboardListeners::count() const
{
    return int(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive(); }));
}

} // namespace platform
