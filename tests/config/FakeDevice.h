#pragma once

#include "FakeDeviceFacts.h"

#include <memory>

// The device the settings tests start from: a phone in French, with an app id and version.
using FakeDevice = testkit::FakeDeviceFacts;

inline std::unique_ptr<FakeDevice> nuevoFakeDevice()
{
    auto d = std::make_unique<FakeDevice>();
    d->lang = QStringLiteral("fr");
    d->maker = QStringLiteral("Google Android");
    d->screen = {750, 610};
    d->appId = QStringLiteral("com.example.cartas");
    d->appVersion = QStringLiteral("1.9.5");
    return d;
}
