/*
 * Runs timers and frame callbacks on a clock that moves only when advance() is called, so their
 * order is repeatable. Each entry lives in entries_ and is also listed either in frames_ or in
 * cola_, which is ordered by due time and then by seq; add() and quitar() keep these in step.
 * advance() takes whichever comes first, timer or frame, until its target is reached. Callbacks
 * may add or cancel entries while it runs.
 */
#include "ManualScheduler.h"

#include <vector>

namespace testkit {

using platform::TimerId;

TimerId ManualScheduler::add(Entry e)
{
    e.owner = const_cast<QObject*>(e.ownerAddress);
    e.seq = seq_++;
    const TimerId id = nextId_++;
    if (e.frame)
        frames_.insert(id);
    else
        cola_.emplace(Turno{e.due, e.seq}, id);
    entries_.emplace(id, std::move(e));
    return id;
}

// The entry's due and seq form its key in cola_, so they must still be the values it was queued
// with. The entry goes last, since erasing it invalidates the iterator.
void ManualScheduler::quitar(QHash<TimerId, Entry>::iterator it)
{
    if (it->frame)
        frames_.erase(it.key());
    else
        cola_.erase(Turno{it->due, it->seq});
    entries_.erase(it);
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
    // An interval of 0 would stay due at the same moment and keep advance() from ending.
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
    auto it = entries_.find(id);
    if (it != entries_.end())
        quitar(it);
}

void ManualScheduler::cancelWhere(const std::function<bool(const Entry&)>& cumple)
{
    // Ids are gathered first because cancel() erases from entries_, which must not change during
    // the walk.
    QList<TimerId> ids;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (cumple(*it))
            ids.append(it.key());
    for (TimerId id : ids)
        cancel(id);
}

void ManualScheduler::cancelOwner(const QObject* owner)
{
    // Without this test a null owner would match every entry that was added without one.
    if (owner)
        cancelWhere([owner](const Entry& e) { return e.ownerAddress == owner; });
}

void ManualScheduler::cancelKey(const QString& key)
{
    if (!key.isEmpty())
        cancelWhere([&key](const Entry& e) { return e.key == key; });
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

void ManualScheduler::tickFrame()
{
    now_ = nextFrame_;
    nextFrame_ += FRAME_MS;
    // The listeners of this tick are those already there; one added during it waits for the next.
    const std::vector<TimerId> ids(frames_.cbegin(), frames_.cend());
    for (TimerId id : ids) {
        // Looked up again for each id, since an earlier listener of this tick may have cancelled
        // it.
        auto it = entries_.find(id);
        if (it == entries_.end())
            continue;
        if (ownerGone(*it)) {
            quitar(it);
            continue;
        }
        auto fn = it->fn;
        fn();
    }
}

void ManualScheduler::advance(qint64 ms)
{
    const qint64 target = now_ + qMax<qint64>(0, ms);
    // The queue is read anew on each pass, so timers added by callbacks still run if due by the
    // target: a callLater(5) that rearms itself runs at 5 and 10 within advance(12) from 0, and
    // waits at 15.
    for (;;) {
        // The earliest timer due by the target; a frame tick goes first only when strictly earlier.
        const bool timerDue = !cola_.empty() && cola_.cbegin()->first.first <= target;
        const qint64 due = timerDue ? cola_.cbegin()->first.first : 0;
        if (!frames_.empty() && nextFrame_ <= target && (!timerDue || nextFrame_ < due)) {
            tickFrame();
            continue;
        }
        if (!timerDue)
            break;
        now_ = qMax(now_, due);
        auto it = entries_.find(cola_.cbegin()->second);
        if (ownerGone(*it)) {
            quitar(it);
            continue;
        }
        // Copied because the callback may cancel its own entry or add others, which can invalidate
        // the iterator.
        auto fn = it->fn;
        if (it->interval > 0) {
            cola_.erase(cola_.cbegin());
            it->due += it->interval;
            // A new seq puts the repeat behind timers already queued for the same moment: with
            // every(10) added before callLater(20), the one-shot runs first at 20.
            it->seq = seq_++;
            cola_.emplace(Turno{it->due, it->seq}, it.key());
        } else {
            quitar(it);
        }
        fn();
    }
    if (frames_.empty())
        nextFrame_ = qMax(nextFrame_, ((target / FRAME_MS) + 1) * FRAME_MS);
    now_ = target;
}

} // namespace testkit
