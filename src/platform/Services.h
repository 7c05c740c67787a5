#pragma once

#include <memory>

namespace platform {

class Scheduler;
class Sound;
class Http;
class ImageLoader;
class Assets;
class HostPage;
class SocialNetwork;
class Ads;
class RatePrompt;
class SoftKeyboard;
class DeviceFacts;

// The one registry through which views and services reach the platform. The executable installs
// the Qt implementations (installDefaults); tests install fakes. Using a facility that was never
// installed is a programming error: it throws std::logic_error naming it. Facilities that need the
// scheduler, Http or each other are handed them when made, so replacing one of those means
// installing its users again.
class Services {
public:
    static Scheduler& scheduler();
    static Sound& sound();
    static Http& http();
    static ImageLoader& images();
    static Assets& assets();
    static HostPage& hostPage();
    static SocialNetwork& social();
    static Ads& ads();
    static RatePrompt& ratePrompt();
    static SoftKeyboard& softKeyboard();
    static DeviceFacts& device();

    static void setScheduler(std::unique_ptr<Scheduler> s);
    static void setSound(std::unique_ptr<Sound> s);
    static void setHttp(std::unique_ptr<Http> s);
    static void setImages(std::unique_ptr<ImageLoader> s);
    static void setAssets(std::unique_ptr<Assets> s);
    static void setHostPage(std::unique_ptr<HostPage> s);
    static void setSocial(std::unique_ptr<SocialNetwork> s);
    static void setAds(std::unique_ptr<Ads> s);
    static void setRatePrompt(std::unique_ptr<RatePrompt> s);
    static void setSoftKeyboard(std::unique_ptr<SoftKeyboard> s);
    static void setDevice(std::unique_ptr<DeviceFacts> s);

    // Installs the Qt implementations and the desktop stand-ins of every facility, replacing
    // whatever was installed before.
    static void installDefaults();
    // Drops every facility (tests, shutdown), the scheduler last; safe to call again.
    static void reset();
};

} // namespace platform
