#pragma once

#include "platform/Scheduler.h"

#include <QHash>
#include <QList>
#include <map>
#include <set>
#include <utility>

namespace testkit {

// A scheduler that only moves when the test says so. Time starts at 0; advance(ms) runs every
// call that falls due, in time order (ties in the order they were scheduled), and frame ticks
// come every FRAME_MS of that time. Timers wait in a queue ordered by due time, so a step costs
// the same with thousands of calls pending as with one.
class ManualScheduler final : public platform::Scheduler {
public:
    platform::TimerId callLater(int ms, std::function<void()> fn, const QObject* owner = nullptr,
                                const QString& key = {}) override;
    platform::TimerId every(int ms, std::function<void()> fn, const QObject* owner = nullptr) override;
    platform::TimerId onFrame(std::function<void()> fn, const QObject* owner = nullptr) override;
    void cancel(platform::TimerId id) override;
    void cancelOwner(const QObject* owner) override;
    void cancelKey(const QString& key) override;
    bool isPending(platform::TimerId id) const override;
    qint64 now() const override { return now_; }

    void advance(qint64 ms);
    void frames(int n) { advance(qint64(n) * FRAME_MS); }
    // Runs everything due now (zero-delay calls) without moving time.
    void flush() { advance(0); }
    int pendingCount() const;

private:
    struct Entry {
        qint64 due = 0;
        qint64 interval = 0; // 0 for one-shot
        quint64 seq = 0;
        bool frame = false;
        std::function<void()> fn;
        const QObject* ownerAddress = nullptr;
        QPointer<QObject> owner;
        QString key;
    };
    using Turno = std::pair<qint64, quint64>; // due, seq
    platform::TimerId add(Entry e);
    void quitar(QHash<platform::TimerId, Entry>::iterator it);
    void cancelWhere(const std::function<bool(const Entry&)>& cumple);
    void tickFrame();
    bool ownerGone(const Entry& e) const { return e.ownerAddress && e.owner.isNull(); }

    QHash<platform::TimerId, Entry> entries_;
    // The calls and repeating timers by due time, ties by scheduling order.
    std::map<Turno, platform::TimerId> cola_;
    // The frame listeners; their ids grow with their scheduling order.
    std::set<platform::TimerId> frames_;
    qint64 now_ = 0;
    qint64 nextFrame_ = FRAME_MS;
    platform::TimerId nextId_ = 1;
    quint64 seq_ = 0;
};

} // namespace testkit
