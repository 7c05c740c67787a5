#pragma once

#include "platform/RatePrompt.h"

#include <QList>

namespace testkit {

// Records the prompt's set-up, uses and shows; `due` is what appUsed() answers.
class FakeRatePrompt final : public platform::RatePrompt {
public:
    bool due = false;
    QList<platform::RatePromptSettings> setups;
    int uses = 0;
    int shows = 0;

    void setup(const platform::RatePromptSettings& settings) override { setups.append(settings); }
    bool appUsed() override
    {
        ++uses;
        return due;
    }
    void show() override { ++shows; }
};

} // namespace testkit
