#pragma once

#include "platform/Tween.h"

#include <functional>

// Tween options of the hand views: an easing, a delay, and what runs at the start and the end.
inline platform::TweenOptions opcionesTween(platform::Ease ease, int esperaMs = 0,
                                            std::function<void()> alFinal = {},
                                            std::function<void()> alEmpezar = {})
{
    platform::TweenOptions o;
    o.ease = ease;
    o.delayMs = esperaMs;
    o.onComplete = std::move(alFinal);
    o.onStart = std::move(alEmpezar);
    return o;
}
