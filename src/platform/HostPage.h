#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The web page hosting the client: its start parameters, its script functions and its callbacks.
// Function names and arguments travel separately; nothing here builds script text.
class HostPage {
public:
    using Callback = std::function<void(const QString& payload)>;
    virtual ~HostPage() = default;

    virtual bool available() const = 0;
    virtual QMap<QString, QString> parameters() const = 0;
    // Calls a function of the page; returns its answer ("" when none).
    virtual QString call(const QString& function, const QStringList& args = {}) = 0;
    // A callback the page may call later (e.g. "cbRanking").
    virtual void addCallback(const QString& name, Callback cb) = 0;
    virtual void removeCallback(const QString& name) = 0;
};

} // namespace platform
