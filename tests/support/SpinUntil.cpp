/*
 * Drives the event loop from a test, sending deferred deletions explicitly because processEvents()
 * alone does not run them.
 */
#include "SpinUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace testkit {

bool spinUntil(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer reloj;
    reloj.start();
    QTimer despertador; // bounds every wait for events
    // Without a tick every 5 ms, a quiet loop would block in WaitForMoreEvents and the timeout
    // would go unchecked.
    despertador.start(5);
    while (!cond()) {
        // One last look, since the condition may have just come true.
        if (reloj.elapsed() > timeoutMs)
            return cond();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void spinPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testkit
