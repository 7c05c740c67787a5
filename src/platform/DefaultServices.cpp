/*
 * Fills the service registry with its desktop and Qt implementations. Services that take another
 * one receive it as a reference through scheduler() or http(), so what they depend on must already
 * be set.
 */
#include "platform/DesktopAds.h"
#include "platform/DesktopHostPage.h"
#include "platform/DesktopRatePrompt.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/DesktopSoftKeyboard.h"
#include "platform/QtAssets.h"
#include "platform/QtDeviceFacts.h"
#include "platform/QtHttp.h"
#include "platform/QtImageLoader.h"
#include "platform/QtScheduler.h"
#include "platform/QtSound.h"
#include "platform/Services.h"

namespace platform {

void Services::installDefaults()
{
    // Clears the registry before anything is set, so a repeated call starts over rather than
    // mixing old and new services.
    reset();
    // The scheduler first: Http, images, the social network and the adverts run on it.
    setScheduler(std::make_unique<QtScheduler>());
    setSound(std::make_unique<QtSound>());
    setHttp(std::make_unique<QtHttp>(scheduler()));
    // Needs both earlier services, so it must follow setHttp as well as setScheduler.
    setImages(std::make_unique<QtImageLoader>(http(), scheduler()));
    setAssets(std::make_unique<QtAssets>());
    setHostPage(std::make_unique<DesktopHostPage>());
    setSocial(std::make_unique<DesktopSocialNetwork>(scheduler()));
    setAds(std::make_unique<DesktopAds>(scheduler()));
    setRatePrompt(std::make_unique<DesktopRatePrompt>());
    setSoftKeyboard(std::make_unique<DesktopSoftKeyboard>());
    setDevice(std::make_unique<QtDeviceFacts>());
}

} // namespace platform
