/*
 * Swaps Qt's process-wide category filter and message handler for capturing ones, and puts the
 * previous pair back on destruction. The lines sit in one static list, so reading them needs no
 * instance.
 */
#include "DebugCapture.h"

namespace testkit {

namespace {
QStringList& captured()
{
    static QStringList l;
    return l;
}
} // namespace

DebugCapture::DebugCapture()
{
    // The list outlives each capture: old lines stay readable until this clears them.
    captured().clear();
    previousFilter_ = QLoggingCategory::installFilter([](QLoggingCategory* c) {
        for (QtMsgType t : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            c->setEnabled(t, true);
    });
    previousHandler_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { captured() << m; });
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(previousHandler_);
    QLoggingCategory::installFilter(previousFilter_);
}

const QStringList& DebugCapture::lines()
{
    return captured();
}

QString DebugCapture::all()
{
    return captured().join(QLatin1Char('\n'));
}

} // namespace testkit
