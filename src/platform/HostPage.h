#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace platform {

// The web page hosting the client: its start parameters, its script functions and its callbacks.
// Function names and arguments travel separately; nothing here builds script text.
class HostPage {
public:
    using Callback = std::function<void(const QString& payload)>;
    virtual ~HostPage() = default;

    // Whether a real page acts on the calls. Callers need not ask before calling: without a page
    // every call is still accepted and answers "", so they simply go on.
    virtual bool available() const = 0;
    virtual QMap<QString, QString> parameters() const = 0;
    // Calls a function of the page ("rankingQuery", "callModal", ...); returns its answer.
    virtual QString call(const QString& function, const QStringList& args = {}) = 0;
    // The browser's user-agent text ("" when there is no browser).
    virtual QString userAgent() const = 0;
    // Lets the client take the mouse wheel while the pointer is over it, instead of the page.
    virtual void captureMouseWheel(bool on) = 0;
    // A callback the page may call later (e.g. "cbRanking"); one per name, the last one wins. It
    // is dropped when its owner is destroyed.
    virtual void addCallback(const QString& name, Callback cb, const QObject* owner = nullptr) = 0;
    virtual void removeCallback(const QString& name) = 0;
};

} // namespace platform
