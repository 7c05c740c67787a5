#pragma once

#include "platform/Event.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// How a dispatcher holds a listener. Weak: the listener goes away with its owner and never keeps
// it alive. Strong: the listener stays until removed (the owner may be null); it is still never
// called once a non-null owner has been destroyed.
enum class Hold { Weak, Strong };

// String-typed events with owner-keyed listeners: one listener per (type, owner, key), called in
// registration order over a snapshot, so listeners may add or remove listeners while it runs.
class EventDispatcher {
public:
    using Handler = std::function<void(const Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();


    // Adds a listener; a second add with the same type, owner and key is ignored (returns false).
    bool addEventListener(const QString& type, const QObject* owner, Handler fn, Hold hold = Hold::Weak,
                          const QByteArray& key = {}, bool once = false);
    // A listener that removes itself before its first call.
    bool addOnceListener(const QString& type, const QObject* owner, Handler fn, Hold hold = Hold::Weak,
                         const QByteArray& key = {})
    {
        return addEventListener(type, owner, std::move(fn), hold, key, true);
    }

    // Member-function listeners: the method itself is the key, so adding it twice is a no-op.
    template <class T, class E>
    bool addEventListener(const QString& type, T* obj, void (T::*method)(const E&), Hold hold = Hold::Weak,
                          bool once = false)
    {
        return addEventListener(
            type, obj,
            [obj, method](const Event& e) {
                if (auto* ev = dynamic_cast<const E*>(&e))
                    (obj->*method)(*ev);
            },
            hold, methodKey(method), once);
    }
    template <class T, class E> void removeEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        removeEventListener(type, obj, methodKey(method));
    }

    void removeEventListener(const QString& type, const QObject* owner, const QByteArray& key = {});
    // Every listener of the owner, of every type.
    void removeListenersOf(const QObject* owner);
    void removeAllListeners();

    bool hasEventListener(const QString& type) const;
    bool hasEventListener(const QString& type, const QObject* owner, const QByteArray& key = {}) const;
    int listenerCount(const QString& type) const;

    // Calls the listeners of event.type; returns whether any was called.
    bool dispatchEvent(const Event& event);

    template <class M> static QByteArray methodKey(M method)
    {
        QByteArray k(sizeof(method), '\0');
        std::memcpy(k.data(), &method, sizeof(method));
        return k;
    }

private:
    struct Listener {
        QString type;
        const QObject* ownerAddress = nullptr;
        QPointer<QObject> owner;
        QByteArray key;
        Handler fn;
        Hold hold = Hold::Weak;
        bool once = false;
        bool removed = false;
        bool alive() const { return !removed && (ownerAddress == nullptr || !owner.isNull()); }
    };
    using ListenerPtr = std::shared_ptr<Listener>;

    void prune();

    std::vector<ListenerPtr> listeners_;
    int dispatchDepth_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
