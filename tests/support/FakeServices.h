#pragma once

#include "FakeAds.h"
#include "FakeDeviceFacts.h"
#include "FakeHostPage.h"
#include "FakeHttp.h"
#include "FakeImageLoader.h"
#include "FakeRatePrompt.h"
#include "FakeSocialNetwork.h"
#include "FakeSoftKeyboard.h"
#include "ManualScheduler.h"
#include "RecordingSound.h"
#include "platform/Assets.h"

#include <memory>

namespace testkit {

// Installs a ManualScheduler and a fake of every platform facility in platform::Services for the
// life of a test, and exposes them typed for assertions. Assets comes from outside (the display
// kit's library or a test's own); without one, none is installed and Services::assets() throws.
// The destructor resets Services.
//
//     testkit::FakeServices fx;
//     fx.http.answerOk("https://x/a", "body");
//     ... ; fx.scheduler.flush();
class FakeServices {
public:
    explicit FakeServices(std::unique_ptr<platform::Assets> assets = nullptr);
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

private:
    struct Fresh {
        Fresh(); // resets Services before anything is installed
    } fresh_;

public:
    ManualScheduler& scheduler;
    RecordingSound& sound;
    FakeHttp& http;
    FakeImageLoader& images;
    FakeHostPage& hostPage;
    FakeSocialNetwork& social;
    FakeAds& ads;
    FakeRatePrompt& ratePrompt;
    FakeSoftKeyboard& softKeyboard;
    FakeDeviceFacts& device;
    platform::Assets* const assets; // null when none was given
};

} // namespace testkit
