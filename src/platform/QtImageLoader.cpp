/*
 * Answers a load from the cache or by a fetch, keeping a list of waiters for each address being
 * fetched. The end of the fetch hands all waiters still alive the same picture, a null one if
 * fetching or decoding failed. Failures are not cached, so a later load tries again.
 */
#include "platform/QtImageLoader.h"

#include "platform/Http.h"
#include "platform/ImageDecoding.h"
#include "platform/Scheduler.h"

namespace platform {

QtImageLoader::QtImageLoader(Http& http, Scheduler& scheduler) : http_(http), scheduler_(scheduler)
{
    cache_.setMaxCost(limits::IMAGE_CACHE_KB);
}

QtImageLoader::~QtImageLoader()
{
    scheduler_.cancelOwner(this);
}

void QtImageLoader::load(const QUrl& url, Callback cb, const QObject* owner)
{
    const QString key = url.toString();
    if (const QImage* cached = cache_.object(key)) {
        // A cached picture is also delivered later, not inside load. The lambda holds its own
        // QImage because the cache may drop the entry before then.
        scheduler_.callLater(
            0,
            [cb = std::move(cb), image = *cached] {
                if (cb)
                    cb(image);
            },
            owner ? owner : this);
        return;
    }
    auto& waiters = inFlight_[key];
    waiters.append(Waiter{std::move(cb), owner, owner});
    if (waiters.size() > 1)
        return;
    HttpLimits caps{limits::IMAGE_MAX_BYTES, limits::IMAGE_TIMEOUT_MS};
    http_.get(
        url,
        [this, key](const HttpReply& reply) {
            const QImage image = reply.ok ? decodeImage(reply.body) : QImage();
            // The cost is in KB plus one, so a tiny picture still counts: 16384 bytes cost 17.
            if (!image.isNull())
                cache_.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
            deliver(key, image);
        },
        this, caps);
}

void QtImageLoader::deliver(const QString& key, const QImage& image)
{
    // Taken out before the callbacks run, so one that loads the same address again starts a new
    // list and request.
    const QList<Waiter> waiters = inFlight_.take(key);
    for (const auto& w : waiters)
        if (w.cb && !(w.ownerAddress && w.owner.isNull()))
            w.cb(image);
}

} // namespace platform
