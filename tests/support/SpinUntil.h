#pragma once

#include <functional>

namespace testkit {

// Runs the Qt event loop until `done` holds, for real sockets on loopback. The bound is a guard
// against a hang, not a wait: the loop returns as soon as the condition holds.
bool spinUntil(const std::function<bool()>& done, int boundMs = 10000);

} // namespace testkit
