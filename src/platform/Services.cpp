/*
 * Holds one instance of each platform facility and hands it out by reference. The setters take
 * ownership and fill a slot, the getters go through need(), which throws on an empty slot, and
 * reset() empties the slots in a fixed order. The slots have no lock, so installing while another
 * thread asks needs outside coordination. A returned reference lasts only until its facility is
 * replaced or dropped.
 */
#include "platform/Services.h"

#include "platform/Ads.h"
#include "platform/Assets.h"
#include "platform/DeviceFacts.h"
#include "platform/HostPage.h"
#include "platform/Http.h"
#include "platform/ImageLoader.h"
#include "platform/RatePrompt.h"
#include "platform/Scheduler.h"
#include "platform/SocialNetwork.h"
#include "platform/SoftKeyboard.h"
#include "platform/Sound.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {
// Members are destroyed in reverse order of declaration, so if the program ends without reset()
// the scheduler, declared first, still goes last.
struct Registry {
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<Http> http;
    std::unique_ptr<ImageLoader> images;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<HostPage> hostPage;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<RatePrompt> ratePrompt;
    std::unique_ptr<SoftKeyboard> softKeyboard;
    std::unique_ptr<DeviceFacts> device;
};

// The static is made on the first call, so use before main() does not depend on the order in which
// source files are initialised.
Registry& reg()
{
    static Registry r;
    return r;
}

// A destructor that asks for a facility already dropped gets this exception too, and letting it
// escape would end the program.
template <class T> T& need(const std::unique_ptr<T>& p, const char* name)
{
    if (!p)
        throw std::logic_error(std::string("platform service not installed: ") + name);
    return *p;
}

// Takes the facility out of the registry before destroying it, so that code running in its
// destructor sees it gone (and a second reset finds nothing to do).
template <class T> void drop(std::unique_ptr<T>& slot)
{
    std::unique_ptr<T> gone = std::move(slot);
    gone.reset();
}
} // namespace

Scheduler& Services::scheduler()
{
    return need(reg().scheduler, "Scheduler");
}
Sound& Services::sound()
{
    return need(reg().sound, "Sound");
}
Http& Services::http()
{
    return need(reg().http, "Http");
}
ImageLoader& Services::images()
{
    return need(reg().images, "ImageLoader");
}
Assets& Services::assets()
{
    return need(reg().assets, "Assets");
}
HostPage& Services::hostPage()
{
    return need(reg().hostPage, "HostPage");
}
SocialNetwork& Services::social()
{
    return need(reg().social, "SocialNetwork");
}
Ads& Services::ads()
{
    return need(reg().ads, "Ads");
}
RatePrompt& Services::ratePrompt()
{
    return need(reg().ratePrompt, "RatePrompt");
}
SoftKeyboard& Services::softKeyboard()
{
    return need(reg().softKeyboard, "SoftKeyboard");
}
DeviceFacts& Services::device()
{
    return need(reg().device, "DeviceFacts");
}

// Null empties the slot. The assignment stores the new object before destroying the old one, so
// the old one's destructor already finds its successor here, whereas in drop() it finds nothing.
// The other setters work alike.
void Services::setScheduler(std::unique_ptr<Scheduler> s)
{
    reg().scheduler = std::move(s);
}
void Services::setSound(std::unique_ptr<Sound> s)
{
    reg().sound = std::move(s);
}
void Services::setHttp(std::unique_ptr<Http> s)
{
    reg().http = std::move(s);
}
void Services::setImages(std::unique_ptr<ImageLoader> s)
{
    reg().images = std::move(s);
}
void Services::setAssets(std::unique_ptr<Assets> s)
{
    reg().assets = std::move(s);
}
void Services::setHostPage(std::unique_ptr<HostPage> s)
{
    reg().hostPage = std::move(s);
}
void Services::setSocial(std::unique_ptr<SocialNetwork> s)
{
    reg().social = std::move(s);
}
void Services::setAds(std::unique_ptr<Ads> s)
{
    reg().ads = std::move(s);
}
void Services::setRatePrompt(std::unique_ptr<RatePrompt> s)
{
    reg().ratePrompt = std::move(s);
}
void Services::setSoftKeyboard(std::unique_ptr<SoftKeyboard> s)
{
    reg().softKeyboard = std::move(s);
}
void Services::setDevice(std::unique_ptr<DeviceFacts> s)
{
    reg().device = std::move(s);
}

// While the sound goes, for example, sound() and assets() throw but images() and scheduler() still
// answer. A slot added to Registry needs its own line here, or it outlives the reset.
void Services::reset()
{
    // Views and sounds may still use the other facilities while they go, and everything may use
    // the scheduler (to cancel its calls), so the assets go first and the scheduler last.
    auto& r = reg();
    drop(r.assets);
    drop(r.sound);
    drop(r.images);
    drop(r.http);
    drop(r.hostPage);
    drop(r.social);
    drop(r.ads);
    drop(r.ratePrompt);
    drop(r.softKeyboard);
    drop(r.device);
    drop(r.scheduler);
}

} // namespace platform
