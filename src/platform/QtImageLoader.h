#pragma once

#include "platform/ImageLoader.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPointer>

namespace platform {

class Http;
class Scheduler;

// Pictures through Http with the image caps, decoded by decodeImage, kept in a small cache by
// address. Loads of one address while it is in flight share the one request. Http and the
// scheduler must outlive this object.
class QtImageLoader final : public QObject, public ImageLoader {
    Q_OBJECT
public:
    QtImageLoader(Http& http, Scheduler& scheduler);
    ~QtImageLoader() override;

    void load(const QUrl& url, Callback cb, const QObject* owner = nullptr) override;

private:
    struct Waiter {
        Callback cb;
        const QObject* ownerAddress = nullptr;
        QPointer<const QObject> owner;
    };
    void deliver(const QString& key, const QImage& image);

    Http& http_;
    Scheduler& scheduler_;
    QCache<QString, QImage> cache_;
    QHash<QString, QList<Waiter>> inFlight_;
};

} // namespace platform
