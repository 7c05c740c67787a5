#pragma once

#include <QString>

namespace platform {

struct RatePromptSettings {
    int daysUntilPrompt = 1;
    QString title;
    QString message;
};

// The "rate this app" prompt of the installed app.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    virtual void setup(const RatePromptSettings& settings) = 0;
    // Notes one use of the app; true when the prompt is due.
    virtual bool appUsed() = 0;
    virtual void show() = 0;
};

} // namespace platform
