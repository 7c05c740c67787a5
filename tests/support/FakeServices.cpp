/*
 * Builds the fakes and hands ownership of each to Services, keeping references for the test.
 * Services is reset both before the first is installed and when the fixture ends.
 */
#include "FakeServices.h"

#include "platform/Services.h"

namespace testkit {

using platform::Services;

namespace {
// Makes a fake, hands it to the registry and keeps a typed reference for the test.
template <class T, class Base, class... Args> T& put(void (*setter)(std::unique_ptr<Base>), Args&&... args)
{
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    setter(std::move(made));
    return ref;
}

platform::Assets* putAssets(std::unique_ptr<platform::Assets> assets)
{
    // Read before the move, which leaves the unique_ptr null.
    platform::Assets* raw = assets.get();
    if (assets)
        Services::setAssets(std::move(assets));
    return raw;
}
} // namespace

FakeServices::Fresh::Fresh()
{
    Services::reset();
}

// Members are initialised in the order the class declares them: fresh_ comes first, so its reset
// cannot wipe out a fake just installed, and scheduler comes before http, images and social, which
// are constructed with it.
FakeServices::FakeServices(std::unique_ptr<platform::Assets> assets)
    : scheduler(put<ManualScheduler>(&Services::setScheduler)),
      sound(put<RecordingSound>(&Services::setSound)), http(put<FakeHttp>(&Services::setHttp, scheduler)),
      images(put<FakeImageLoader>(&Services::setImages, scheduler)),
      hostPage(put<FakeHostPage>(&Services::setHostPage)),
      social(put<FakeSocialNetwork>(&Services::setSocial, scheduler)), ads(put<FakeAds>(&Services::setAds)),
      ratePrompt(put<FakeRatePrompt>(&Services::setRatePrompt)),
      softKeyboard(put<FakeSoftKeyboard>(&Services::setSoftKeyboard)),
      device(put<FakeDeviceFacts>(&Services::setDevice)), assets(putAssets(std::move(assets)))
{
}

FakeServices::~FakeServices()
{
    Services::reset();
}

} // namespace testkit
