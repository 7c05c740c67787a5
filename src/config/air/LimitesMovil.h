#pragma once

#include <QtGlobal>

// Limits of the installed app's social login, start-parameter request and adverts.
namespace LimitesMovil {

// A failed start-parameter request or advert load is tried again after a wait that starts here
// and doubles on every further failure, up to the maximum.
inline constexpr int REINTENTO_INICIAL_MS = 1000;
inline constexpr int REINTENTO_MAXIMO_MS = 60000;

// Most friend ids the start-parameter request carries.
inline constexpr int MAX_AMIGOS = 5000;
// Most entries kept of each ranking list of the start-parameter answer.
inline constexpr int MAX_RANKING = 100;
// Largest answer accepted from the start-parameter service and from the reward endpoint.
inline constexpr qint64 MAX_BYTES_RESPUESTA = 1024 * 1024;

} // namespace LimitesMovil
