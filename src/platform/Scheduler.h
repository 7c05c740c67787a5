#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {

// Handle of a pending call or timer; 0 is never a valid handle.
using TimerId = quint64;

// Every delay, timer, countdown, tween and frame count of the client runs through this.
// A call whose owner has been destroyed never runs.
class Scheduler {
public:
    static constexpr int FRAME_RATE = 30;
    static constexpr int FRAME_MS = 1000 / FRAME_RATE;

    virtual ~Scheduler() = default;

    // One call after `ms` milliseconds. `key` groups calls so that every pending call of one
    // function can be cancelled at once (cancelKey).
    virtual TimerId callLater(int ms, std::function<void()> fn, const QObject* owner = nullptr,
                              const QString& key = {}) = 0;
    // A call every `ms` milliseconds until cancelled.
    virtual TimerId every(int ms, std::function<void()> fn, const QObject* owner = nullptr) = 0;
    // A call on every frame tick (FRAME_RATE a second) until cancelled.
    virtual TimerId onFrame(std::function<void()> fn, const QObject* owner = nullptr) = 0;

    virtual void cancel(TimerId id) = 0;
    virtual void cancelOwner(const QObject* owner) = 0;
    virtual void cancelKey(const QString& key) = 0;
    virtual bool isPending(TimerId id) const = 0;

    // Monotonic milliseconds.
    virtual qint64 now() const = 0;
};

} // namespace platform
