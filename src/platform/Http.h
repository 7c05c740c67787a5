#pragma once

#include "platform/FormEncoding.h"
#include "platform/Limits.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;

namespace platform {

struct HttpReply {
    bool ok = false; // transport and status were fine
    int status = 0;  // HTTP status, 0 when none arrived (or for packaged qrc: files)
    QByteArray body; // also kept for an error status; empty on a transport failure
    QString error;   // short reason when !ok; never holds the body or the query
};

// What one request may cost.
struct HttpLimits {
    qint64 maxBytes = limits::HTTP_MAX_BYTES;
    int timeoutMs = limits::HTTP_TIMEOUT_MS;
};

// GET and form-encoded POST with exactly one reply callback, always delivered later (never from
// inside get/post). The callback is skipped when its owner is destroyed before the reply arrives.
// Addresses follow platform::url::allowedForFetch: anything else gets an error reply.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;
    virtual ~Http() = default;
    virtual void get(const QUrl& url, Callback cb, const QObject* owner = nullptr,
                     const HttpLimits& limits = {}) = 0;
    virtual void post(const QUrl& url, const FormFields& fields, Callback cb, const QObject* owner = nullptr,
                      const HttpLimits& limits = {}) = 0;
};

} // namespace platform
