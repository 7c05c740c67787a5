#pragma once

#include "platform/RatePrompt.h"

namespace platform {

// The desktop has no app store: the prompt only writes to the debug output and is never due.
class DesktopRatePrompt final : public RatePrompt {
public:
    void setup(const RatePromptSettings& settings) override;
    bool appUsed() override;
    void show() override;
};

} // namespace platform
