#include "ManualScheduler.h"

#include <algorithm>

namespace testkit {

using platform::TimerId;

TimerId ManualScheduler::add(Entry e)
{
    e.owner = const_cast<QObject*>(e.ownerAddress);
    e.seq = seq_++;
    const TimerId id = nextId_++;
    entries_.insert(id, std::move(e));
    return id;
}

TimerId ManualScheduler::callLater(int ms, std::function<void()> fn, const QObject* owner, const QString& key)
{
    Entry e;
    e.due = now_ + qMax(0, ms);
    e.fn = std::move(fn);
    e.ownerAddress = owner;
    e.key = key;
    return add(std::move(e));
}

TimerId ManualScheduler::every(int ms, std::function<void()> fn, const QObject* owner)
{
    Entry e;
    e.interval = qMax(1, ms);
    e.due = now_ + e.interval;
    e.fn = std::move(fn);
    e.ownerAddress = owner;
    return add(std::move(e));
}

TimerId ManualScheduler::onFrame(std::function<void()> fn, const QObject* owner)
{
    // While nobody listened, the frame grid may have fallen behind: the first tick is the next
    // grid point after now, never one in the past.
    if (nextFrame_ <= now_)
        nextFrame_ = (now_ / FRAME_MS + 1) * FRAME_MS;
    Entry e;
    e.frame = true;
    e.fn = std::move(fn);
    e.ownerAddress = owner;
    return add(std::move(e));
}

void ManualScheduler::cancel(TimerId id)
{
    entries_.remove(id);
}

void ManualScheduler::cancelOwner(const QObject* owner)
{
    if (!owner)
        return;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->ownerAddress == owner ? entries_.erase(it) : std::next(it);
}

void ManualScheduler::cancelKey(const QString& key)
{
    if (key.isEmpty())
        return;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->key == key ? entries_.erase(it) : std::next(it);
}

bool ManualScheduler::isPending(TimerId id) const
{
    auto it = entries_.find(id);
    return it != entries_.end() && !ownerGone(*it);
}

int ManualScheduler::pendingCount() const
{
    int n = 0;
    for (const auto& e : entries_)
        n += ownerGone(e) ? 0 : 1;
    return n;
}

void ManualScheduler::advance(qint64 ms)
{
    const qint64 target = now_ + qMax<qint64>(0, ms);
    for (;;) {
        // The earliest timer due by the target, ties by scheduling order.
        TimerId best = 0;
        const Entry* bestEntry = nullptr;
        bool anyFrame = false;
        for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
            if (it->frame) {
                anyFrame = true;
                continue;
            }
            if (it->due > target)
                continue;
            if (!bestEntry || it->due < bestEntry->due ||
                (it->due == bestEntry->due && it->seq < bestEntry->seq)) {
                best = it.key();
                bestEntry = &*it;
            }
        }
        const bool frameDue = anyFrame && nextFrame_ <= target && (!bestEntry || nextFrame_ < bestEntry->due);
        if (frameDue) {
            now_ = nextFrame_;
            nextFrame_ += FRAME_MS;
            QList<QPair<quint64, TimerId>> order;
            for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
                if (it->frame)
                    order.append({it->seq, it.key()});
            std::sort(order.begin(), order.end());
            for (const auto& [seq, id] : order) {
                auto it = entries_.find(id);
                if (it == entries_.end())
                    continue;
                if (ownerGone(*it)) {
                    entries_.erase(it);
                    continue;
                }
                auto fn = it->fn;
                fn();
            }
            continue;
        }
        if (!bestEntry)
            break;
        now_ = qMax(now_, bestEntry->due);
        auto it = entries_.find(best);
        if (ownerGone(*it)) {
            entries_.erase(it);
            continue;
        }
        auto fn = it->fn;
        if (it->interval > 0) {
            it->due += it->interval;
            it->seq = seq_++;
        } else {
            entries_.erase(it);
        }
        fn();
    }
    if (!std::any_of(entries_.cbegin(), entries_.cend(), [](const Entry& e) { return e.frame; }))
        nextFrame_ = qMax(nextFrame_, ((target / FRAME_MS) + 1) * FRAME_MS);
    now_ = target;
}

} // namespace testkit
