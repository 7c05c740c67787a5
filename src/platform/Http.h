#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace platform {

// Form variables of a POST, in order.
using FormFields = QList<QPair<QString, QString>>;

struct HttpReply {
    bool ok = false;       // transport and status were fine
    int status = 0;        // HTTP status, 0 when none arrived
    QByteArray body;
    QString error;         // short reason when !ok; never holds the body
};

// GET and form-encoded POST with one reply callback. The callback is skipped when its owner is
// destroyed before the reply arrives.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;
    virtual ~Http() = default;
    virtual void get(const QUrl& url, Callback cb, const QObject* owner = nullptr) = 0;
    virtual void post(const QUrl& url, const FormFields& fields, Callback cb, const QObject* owner = nullptr) = 0;
};

} // namespace platform
