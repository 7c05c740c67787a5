#pragma once

#include <QLoggingCategory>
#include <QStringList>

namespace testkit {

// While it lives, every category writes at every level (whatever the environment's logging rules
// say) and every line goes into lines() instead of stderr. For checks that a secret never reaches
// the debug output. One at a time.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    static const QStringList& lines();
    static QString all();

private:
    QtMessageHandler previousHandler_;
    QLoggingCategory::CategoryFilter previousFilter_;
};

} // namespace testkit
