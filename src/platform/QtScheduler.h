#pragma once

#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace platform {

// The scheduler of the running client: one QTimer per pending call or timer, and one shared
// frame timer for every frame listener.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT
public:
    QtScheduler();
    ~QtScheduler() override;

    TimerId callLater(int ms, std::function<void()> fn, const QObject* owner = nullptr,
                      const QString& key = {}) override;
    TimerId every(int ms, std::function<void()> fn, const QObject* owner = nullptr) override;
    TimerId onFrame(std::function<void()> fn, const QObject* owner = nullptr) override;
    void cancel(TimerId id) override;
    void cancelOwner(const QObject* owner) override;
    void cancelKey(const QString& key) override;
    bool isPending(TimerId id) const override;
    qint64 now() const override;

private:
    struct Entry {
        QTimer* timer = nullptr; // null for frame listeners
        std::function<void()> fn;
        const QObject* ownerAddress = nullptr;
        QPointer<QObject> owner;
        QString key;
        bool repeat = false;
    };
    TimerId add(Entry e);
    void fire(TimerId id);
    void tickFrames();
    void updateFrameTimer();

    QHash<TimerId, Entry> entries_;
    QList<TimerId> frameOrder_;
    QTimer* frameTimer_ = nullptr;
    QElapsedTimer clock_;
    TimerId nextId_ = 1;
};

} // namespace platform
