#pragma once

#include <functional>

namespace testkit {

// Runs the Qt event loop until `cond` holds or `timeoutMs` of wall time have passed, whichever is
// first; returns whether it holds. It waits for events, never for a fixed time, so loopback tests
// go as fast as the sockets do. Deferred deletions run on the way.
bool spinUntil(const std::function<bool()>& cond, int timeoutMs = 10000);

// Runs whatever is pending in the event loop now, without waiting.
void spinPending();

} // namespace testkit
