#pragma once

namespace testkit {

// Puts every single instance and registry of the client back to a fresh start: the dealer and its
// room-change hook, the factory, the rules, the language service, the chat hub, both registries,
// the ranking store, the user, the settings and the deployment. Tests call it before and after.
void reiniciarCliente();

} // namespace testkit
