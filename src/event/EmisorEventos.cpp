/*
 * Forwards every call to one dispatcher. The add calls also pass hold_, fixed at construction, so
 * callers cannot choose weak or strong holding for a single listener.
 */
#include "event/EmisorEventos.h"

bool EmisorEventos::addEventListener(const QString& type, const QObject* owner, Handler fn,
                                     const QByteArray& key)
{
    return dispatcher_.addEventListener(type, owner, std::move(fn), hold_, key);
}

bool EmisorEventos::addOnceListener(const QString& type, const QObject* owner, Handler fn,
                                    const QByteArray& key)
{
    // One-shot listeners follow the same holding rule: under Weak, one can be dropped with its
    // owner before its event ever comes.
    return dispatcher_.addOnceListener(type, owner, std::move(fn), hold_, key);
}

void EmisorEventos::removeEventListener(const QString& type, const QObject* owner, const QByteArray& key)
{
    dispatcher_.removeEventListener(type, owner, key);
}

void EmisorEventos::removeListenersOf(const QObject* owner)
{
    dispatcher_.removeListenersOf(owner);
}

void EmisorEventos::removeAllListeners()
{
    dispatcher_.removeAllListeners();
}

bool EmisorEventos::hasEventListener(const QString& type) const
{
    return dispatcher_.hasEventListener(type);
}

bool EmisorEventos::hasEventListener(const QString& type, const QObject* owner) const
{
    return dispatcher_.hasEventListener(type, owner);
}

int EmisorEventos::listenerCount(const QString& type) const
{
    return dispatcher_.listenerCount(type);
}

bool EmisorEventos::dispatchEvent(const platform::Event& event)
{
    return dispatcher_.dispatchEvent(event);
}
