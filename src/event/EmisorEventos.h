#pragma once

#include "platform/EventDispatcher.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// An event source with one holding rule for all its listeners: the model and the registries hold
// theirs weakly (a row or tile that goes away is dropped without unregistering), the player list
// model strongly (its users remove themselves on tear-down).
class EmisorEventos {
public:
    using Handler = platform::EventDispatcher::Handler;

    explicit EmisorEventos(platform::Hold hold = platform::Hold::Weak) : hold_(hold) {}
    EmisorEventos(const EmisorEventos&) = delete;
    EmisorEventos& operator=(const EmisorEventos&) = delete;
    virtual ~EmisorEventos() = default;

    // A second add with the same type, owner and key is ignored (returns false).
    bool addEventListener(const QString& type, const QObject* owner, Handler fn, const QByteArray& key = {});
    // Removes itself before its first call.
    bool addOnceListener(const QString& type, const QObject* owner, Handler fn, const QByteArray& key = {});

    // Member-function listeners; the method is the key, so adding it twice is a no-op.
    template <class T, class E>
    bool addEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        return dispatcher_.addEventListener(type, obj, method, hold_);
    }
    template <class T, class E>
    void removeEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        dispatcher_.removeEventListener(type, obj, method);
    }

    void removeEventListener(const QString& type, const QObject* owner, const QByteArray& key = {});
    void removeListenersOf(const QObject* owner);
    void removeAllListeners();

    bool hasEventListener(const QString& type) const;
    bool hasEventListener(const QString& type, const QObject* owner) const;
    int listenerCount(const QString& type) const;

    // Synchronous: every listener of event.type has run when this returns.
    bool dispatchEvent(const platform::Event& event);

    platform::Hold hold() const { return hold_; }

private:
    platform::EventDispatcher dispatcher_;
    platform::Hold hold_;
};
