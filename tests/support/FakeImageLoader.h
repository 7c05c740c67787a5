#pragma once

#include "platform/ImageLoader.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QList>
#include <QObject>

namespace testkit {

// ImageLoader that answers from a table of address -> picture on the next scheduler tick (a null
// image for an address not in the table, or one the real loader refuses, such as remote http)
// and records every load.
class FakeImageLoader final : public QObject, public platform::ImageLoader {
    Q_OBJECT
public:
    explicit FakeImageLoader(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~FakeImageLoader() override { scheduler_.cancelOwner(this); }

    void answer(const QString& url, const QImage& image) { table_.insert(url, image); }
    // A plain picture of that size, for tables of photos.
    static QImage picture(int w = 50, int h = 50, QColor colour = Qt::gray);

    const QList<QUrl>& loads() const { return loads_; }
    int count(const QString& url) const;
    void clearLoads() { loads_.clear(); }

    void load(const QUrl& url, Callback cb, const QObject* owner = nullptr) override;

private:
    platform::Scheduler& scheduler_;
    QHash<QString, QImage> table_;
    QList<QUrl> loads_;
};

} // namespace testkit
