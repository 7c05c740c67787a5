#pragma once

#include "platform/DeviceFacts.h"

#include <QList>

// Device facts a test sets; opened addresses are recorded.
class FakeDevice final : public platform::DeviceFacts {
public:
    QString osName() const override { return QStringLiteral("Linux 6.1"); }
    QString runtimeVersion() const override { return QStringLiteral("6.4"); }
    QString playerType() const override { return QStringLiteral("Desktop"); }
    QString language() const override { return lenguaje; }
    QString manufacturer() const override { return fabricante; }
    QSize screenSize() const override { return {750, 610}; }
    QString applicationId() const override { return idAplicacion; }
    QString applicationVersion() const override { return versionAplicacion; }
    void openUrl(const QUrl& url) override { abiertas << url; }
    void setFullScreen(bool) override {}
    void keepAwake(bool) override {}

    QString lenguaje = QStringLiteral("fr");
    QString fabricante = QStringLiteral("Google Android");
    QString idAplicacion = QStringLiteral("com.example.cartas");
    QString versionAplicacion = QStringLiteral("1.9.5");
    QList<QUrl> abiertas;
};
