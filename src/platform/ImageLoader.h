#pragma once

#include <QImage>
#include <QUrl>

#include <functional>

class QObject;

namespace platform {

// Loads pictures by address: https only, with a size cap, a time cap and a decoding allocation
// limit. The callback gets a null image on any failure, and is skipped when its owner is gone.
class ImageLoader {
public:
    static constexpr qint64 MAX_BYTES = 4 * 1024 * 1024;
    static constexpr int MAX_MS = 20000;
    static constexpr int MAX_DIMENSION = 4096;

    using Callback = std::function<void(const QImage&)>;
    virtual ~ImageLoader() = default;
    virtual void load(const QUrl& url, Callback cb, const QObject* owner = nullptr) = 0;
};

} // namespace platform
