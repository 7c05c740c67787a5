#pragma once

#include "platform/HostCallbacks.h"
#include "platform/HostPage.h"

namespace platform {

// The desktop has no web page. This stand-in holds the start parameters the executable gives it
// (from --params / --param), writes each page call to the debug output, and answers "". It
// reports available() false: no page acts on the calls and no page callback comes by itself;
// invoke() lets the executable or a demo play the page's part.
class DesktopHostPage final : public HostPage {
public:
    explicit DesktopHostPage(QMap<QString, QString> parameters = {}) : parameters_(std::move(parameters)) {}

    void setParameters(QMap<QString, QString> parameters) { parameters_ = std::move(parameters); }
    bool invoke(const QString& callback, const QString& payload)
    {
        return callbacks_.invoke(callback, payload);
    }

    bool available() const override { return false; }
    QMap<QString, QString> parameters() const override { return parameters_; }
    QString call(const QString& function, const QStringList& args = {}) override;
    QString userAgent() const override { return {}; }
    void captureMouseWheel(bool on) override;
    void addCallback(const QString& name, Callback cb, const QObject* owner = nullptr) override;
    void removeCallback(const QString& name) override { callbacks_.remove(name); }

private:
    QMap<QString, QString> parameters_;
    HostCallbacks callbacks_;
};

} // namespace platform
