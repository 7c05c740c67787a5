/*
 * Stands between client and test in both directions. Calls the client makes are logged and
 * answered from a table filled beforehand, while callbacks the client registers go to a shared
 * registry, from which the test fires them by name.
 */
#pragma once

#include "platform/HostCallbacks.h"
#include "platform/HostPage.h"

#include <QList>

namespace testkit {

// A hosting page that records every call and answers from a table; the test plays the page's
// callbacks with invoke(). Available by default, like the page of the web build.
class FakeHostPage final : public platform::HostPage {
public:
    struct Call {
        QString function;
        QStringList args;
    };

    // Changes the reported flag alone; calls are still logged and answered while it is off.
    void setAvailable(bool on) { available_ = on; }
    // Replaces the whole map, dropping entries set one by one before it.
    void setParameters(QMap<QString, QString> p) { parameters_ = std::move(p); }
    void setParameter(const QString& name, const QString& value) { parameters_.insert(name, value); }
    void setUserAgent(const QString& text) { userAgent_ = text; }
    // The answer depends on the name, not the arguments, and repeats for every call until
    // replaced.
    void setAnswer(const QString& function, const QString& answer) { answers_.insert(function, answer); }

    // A live reference: later calls show up in it and clearCalls() empties it.
    const QList<Call>& calls() const { return calls_; }
    QStringList functions() const; // names called, in order
    // After calls a, b, a, the count for a is 2.
    int count(const QString& function) const { return int(functions().count(function)); }
    bool wheelCaptured() const { return wheel_; }
    bool hasCallback(const QString& name) const { return callbacks_.has(name); }
    bool invoke(const QString& name, const QString& payload) { return callbacks_.invoke(name, payload); }
    // Forgets the log but keeps answers, parameters and callbacks, so a test can check one phase
    // at a time.
    void clearCalls() { calls_.clear(); }

    bool available() const override { return available_; }
    QMap<QString, QString> parameters() const override { return parameters_; }
    QString call(const QString& function, const QStringList& args = {}) override;
    QString userAgent() const override { return userAgent_; }
    void captureMouseWheel(bool on) override { wheel_ = on; }
    void addCallback(const QString& name, Callback cb, const QObject* owner = nullptr) override
    {
        callbacks_.add(name, std::move(cb), owner);
    }
    void removeCallback(const QString& name) override { callbacks_.remove(name); }

private:
    bool available_ = true;
    QMap<QString, QString> parameters_;
    QString userAgent_;
    QHash<QString, QString> answers_;
    QList<Call> calls_;
    bool wheel_ = false;
    platform::HostCallbacks callbacks_;
};

} // namespace testkit
