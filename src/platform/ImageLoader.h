#pragma once

#include "platform/Limits.h"

#include <QImage>
#include <QUrl>
#include <functional>

class QObject;

namespace platform {

// Loads pictures by address: https only (loopback http for local stubs, qrc: for our own files),
// with a size cap, a time cap and a decoding limit (limits::IMAGE_*). The callback gets a null
// image on any failure, always later than the load call, and is skipped when its owner is gone.
class ImageLoader {
public:
    static constexpr qint64 MAX_BYTES = limits::IMAGE_MAX_BYTES;
    static constexpr int MAX_MS = limits::IMAGE_TIMEOUT_MS;
    static constexpr int MAX_DIMENSION = limits::IMAGE_MAX_DIMENSION;

    using Callback = std::function<void(const QImage&)>;
    virtual ~ImageLoader() = default;
    virtual void load(const QUrl& url, Callback cb, const QObject* owner = nullptr) = 0;
};

} // namespace platform
