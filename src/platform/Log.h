#pragma once

#include <QLoggingCategory>

// One debug category per area. Nothing logged through them ever holds a password, a token or the
// payload of the login message.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)  // platform layer
Q_DECLARE_LOGGING_CATEGORY(lcNet)       // socket transport and framing
Q_DECLARE_LOGGING_CATEGORY(lcDealer)    // network dealer and message handlers
Q_DECLARE_LOGGING_CATEGORY(lcModel)     // model and registries
Q_DECLARE_LOGGING_CATEGORY(lcStart)     // start-up, settings, scene stack
Q_DECLARE_LOGGING_CATEGORY(lcLang)      // language service
Q_DECLARE_LOGGING_CATEGORY(lcUi)        // widgets and windows
Q_DECLARE_LOGGING_CATEGORY(lcLobby)     // lobby
Q_DECLARE_LOGGING_CATEGORY(lcMesa)      // table frame and play area
Q_DECLARE_LOGGING_CATEGORY(lcFamily)    // game families
Q_DECLARE_LOGGING_CATEGORY(lcMobile)    // installed app: launcher, social login, adverts

namespace platform {
// Sends the debug output to `path` (appending) instead of stderr; false when it cannot be opened.
bool logToFile(const QString& path);
}
