#include "platform/EventDispatcher.h"

#include <algorithm>

namespace platform {

EventDispatcher::~EventDispatcher()
{
    *alive_ = false;
}

bool EventDispatcher::addEventListener(const QString& type, const QObject* owner, Handler fn, Hold hold,
                                       const QByteArray& key, bool once)
{
    if (!fn)
        return false;
    if (hasEventListener(type, owner, key))
        return false;
    // Listeners of destroyed owners go here too, so that a dispatcher whose listeners come and go
    // without removing themselves does not grow (nor keep what their functions hold).
    prune();
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->ownerAddress = owner;
    l->owner = const_cast<QObject*>(owner);
    l->key = key;
    l->fn = std::move(fn);
    l->hold = hold;
    l->once = once;
    listeners_.push_back(std::move(l));
    return true;
}

void EventDispatcher::removeEventListener(const QString& type, const QObject* owner, const QByteArray& key)
{
    for (auto& l : listeners_)
        if (!l->removed && l->type == type && l->ownerAddress == owner && l->key == key)
            l->removed = true;
    prune();
}

void EventDispatcher::removeListenersOf(const QObject* owner)
{
    for (auto& l : listeners_)
        if (l->ownerAddress == owner)
            l->removed = true;
    prune();
}

void EventDispatcher::removeAllListeners()
{
    for (auto& l : listeners_)
        l->removed = true;
    prune();
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return listenerCount(type) > 0;
}

bool EventDispatcher::hasEventListener(const QString& type, const QObject* owner, const QByteArray& key) const
{
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const ListenerPtr& l) {
        return l->alive() && l->type == type && l->ownerAddress == owner && l->key == key;
    });
}

int EventDispatcher::listenerCount(const QString& type) const
{
    return int(std::count_if(listeners_.begin(), listeners_.end(),
                             [&](const ListenerPtr& l) { return l->alive() && l->type == type; }));
}

bool EventDispatcher::dispatchEvent(const Event& event)
{
    std::vector<ListenerPtr> snapshot;
    for (const auto& l : listeners_)
        if (l->type == event.type && l->alive())
            snapshot.push_back(l);
    if (snapshot.empty())
        return false;
    // The snapshot keeps every listener (and its function) alive through the loop, even when one
    // removes itself or destroys this dispatcher. A listener may also throw (an accessor used too
    // early); the depth is restored on the way out so removed listeners are still pruned later.
    const auto alive = alive_;
    struct Depth {
        EventDispatcher* d;
        std::shared_ptr<bool> alive;
        ~Depth()
        {
            if (*alive && --d->dispatchDepth_ == 0)
                d->prune();
        }
    } depth{this, alive};
    ++dispatchDepth_;
    for (const auto& l : snapshot) {
        if (!l->alive())
            continue; // removed by an earlier listener, or its owner is gone
        if (l->once)
            l->removed = true;
        l->fn(event);
        if (!*alive)
            break;
    }
    return true;
}

void EventDispatcher::prune()
{
    if (dispatchDepth_ > 0)
        return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const ListenerPtr& l) { return !l->alive(); }),
                     listeners_.end());
}

} // namespace platform
