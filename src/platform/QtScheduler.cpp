/*
 * Keeps delayed calls, repeating timers and frame listeners as entries in one table, under ids
 * that only count up. The first two kinds have a QTimer each, while frame listeners share one that
 * runs only as long as there are any. All of them go through fire, which looks the id up again, so
 * a cancelled entry is not called, and one whose owner has gone is removed instead.
 */
#include "platform/QtScheduler.h"

#include <QTimer>

namespace platform {

QtScheduler::QtScheduler()
{
    clock_.start();
    frameTimer_ = new QTimer(this);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    frameTimer_->setInterval(FRAME_MS);
    connect(frameTimer_, &QTimer::timeout, this, &QtScheduler::tickFrames);
}

QtScheduler::~QtScheduler()
{
    // These timers have no parent, unlike frameTimer_, so they are deleted by hand.
    for (auto& e : entries_)
        delete e.timer;
}

TimerId QtScheduler::add(Entry e)
{
    const TimerId id = nextId_++;
    // The guard turns null when the owner dies; the plain address stays, to show that there was an
    // owner and for the comparison in cancelOwner. The cast only suits the QPointer's type.
    e.owner = const_cast<QObject*>(e.ownerAddress);
    entries_.insert(id, std::move(e));
    return id;
}

TimerId QtScheduler::callLater(int ms, std::function<void()> fn, const QObject* owner, const QString& key)
{
    Entry e;
    e.fn = std::move(fn);
    e.ownerAddress = owner;
    e.key = key;
    e.timer = new QTimer;
    e.timer->setSingleShot(true);
    e.timer->setTimerType(Qt::PreciseTimer);
    // Kept aside because the entry is moved into the table, and the timer can be connected only
    // once the id is known.
    QTimer* t = e.timer;
    const TimerId id = add(std::move(e));
    connect(t, &QTimer::timeout, this, [this, id] { fire(id); });
    t->start(qMax(0, ms));
    return id;
}

TimerId QtScheduler::every(int ms, std::function<void()> fn, const QObject* owner)
{
    Entry e;
    e.fn = std::move(fn);
    e.ownerAddress = owner;
    e.repeat = true;
    e.timer = new QTimer;
    e.timer->setTimerType(Qt::PreciseTimer);
    QTimer* t = e.timer;
    const TimerId id = add(std::move(e));
    connect(t, &QTimer::timeout, this, [this, id] { fire(id); });
    // At least 1 ms, since a repeating timer of 0 would fire on every turn of the event loop.
    t->start(qMax(1, ms));
    return id;
}

TimerId QtScheduler::onFrame(std::function<void()> fn, const QObject* owner)
{
    Entry e;
    e.fn = std::move(fn);
    e.ownerAddress = owner;
    e.repeat = true;
    const TimerId id = add(std::move(e));
    frameOrder_.append(id);
    updateFrameTimer();
    return id;
}

void QtScheduler::fire(TimerId id)
{
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    if (it->ownerAddress && it->owner.isNull()) {
        cancel(id);
        return;
    }
    auto fn = it->fn; // the call may cancel itself or schedule more
    // A single call leaves the table before it runs, so inside it isPending is already false and
    // cancelling its own id does nothing.
    if (!it->repeat)
        cancel(id);
    fn();
}

void QtScheduler::tickFrames()
{
    // Walks a copy because listeners may add or cancel others: one added now first runs on the
    // next frame, and one cancelled now is skipped by fire.
    const auto order = frameOrder_;
    for (TimerId id : order)
        fire(id);
}

void QtScheduler::updateFrameTimer()
{
    if (frameOrder_.isEmpty())
        frameTimer_->stop();
    else if (!frameTimer_->isActive())
        frameTimer_->start();
}

void QtScheduler::cancel(TimerId id)
{
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    // The timer may be the very one whose timeout is being handled, so its deletion waits for the
    // event loop.
    if (it->timer) {
        it->timer->stop();
        it->timer->deleteLater();
    } else {
        frameOrder_.removeAll(id);
    }
    entries_.erase(it);
    updateFrameTimer();
}

void QtScheduler::cancelOwner(const QObject* owner)
{
    if (!owner)
        return;
    // The ids are collected first because cancel erases from the table being walked.
    QList<TimerId> ids;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (it->ownerAddress == owner)
            ids.append(it.key());
    for (TimerId id : ids)
        cancel(id);
}

void QtScheduler::cancelKey(const QString& key)
{
    // Entries without a key hold an empty one, repeating timers and frame listeners included, so
    // an empty key must match nothing.
    if (key.isEmpty())
        return;
    QList<TimerId> ids;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (it->key == key)
            ids.append(it.key());
    for (TimerId id : ids)
        cancel(id);
}

bool QtScheduler::isPending(TimerId id) const
{
    // An entry whose owner has gone counts as not pending, even while it waits in the table for
    // its next fire.
    auto it = entries_.find(id);
    return it != entries_.end() && !(it->ownerAddress && it->owner.isNull());
}

qint64 QtScheduler::now() const
{
    // Milliseconds since this scheduler was made, not a time of day.
    return clock_.elapsed();
}

} // namespace platform
