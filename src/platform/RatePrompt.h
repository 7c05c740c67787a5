#pragma once

#include <QString>

namespace platform {

// The "rate this app" prompt of the installed app.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    virtual void prompt(const QString& appId) = 0;
};

} // namespace platform
