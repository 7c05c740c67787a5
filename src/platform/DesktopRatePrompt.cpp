/*
 * Each method only logs: setup keeps none of its settings, so appUsed answers false however often
 * it is called, and show opens nothing.
 */
#include "platform/DesktopRatePrompt.h"

#include "platform/Log.h"

namespace platform {

void DesktopRatePrompt::setup(const RatePromptSettings& settings)
{
    qCDebug(lcMobile) << "rate prompt (desktop): after" << settings.daysUntilPrompt
                      << "days:" << settings.title;
}

bool DesktopRatePrompt::appUsed()
{
    qCDebug(lcMobile) << "rate prompt (desktop): app used";
    return false;
}

void DesktopRatePrompt::show()
{
    qCDebug(lcMobile) << "rate prompt (desktop): show";
}

} // namespace platform
