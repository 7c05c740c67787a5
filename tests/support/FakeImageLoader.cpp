#include "FakeImageLoader.h"

#include "platform/UrlPolicy.h"

#include <QPointer>

namespace testkit {

QImage FakeImageLoader::picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

int FakeImageLoader::count(const QString& url) const
{
    return int(
        std::count_if(loads_.begin(), loads_.end(), [&](const QUrl& u) { return u.toString() == url; }));
}

void FakeImageLoader::load(const QUrl& url, Callback cb, const QObject* owner)
{
    loads_.append(url);
    // The real loader's address rule holds here too, so a caller that forgets to switch a photo
    // address to https sees the failure in its tests.
    const QImage image = platform::url::allowedForFetch(url) ? table_.value(url.toString()) : QImage();
    QPointer<const QObject> guard(owner);
    scheduler_.callLater(
        0,
        [cb = std::move(cb), image, owner, guard] {
            if (cb && !(owner && guard.isNull()))
                cb(image);
        },
        this);
}

} // namespace testkit
