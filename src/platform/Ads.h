#pragma once

#include <QString>
#include <functional>

class QObject;

namespace platform {

// The advertising SDK of the installed app: interstitials and rewarded videos.
class Ads {
public:
    enum class Kind { Interstitial, RewardedVideo };
    // Loaded, failed to load, shown, closed, rewarded (the video was watched to the end).
    enum class Status { Loaded, LoadFailed, Shown, Closed, Rewarded };
    struct Notice {
        Kind kind = Kind::Interstitial;
        Status status = Status::Loaded;
        int amount = 0; // the reward's amount, for Rewarded
    };
    using Listener = std::function<void(const Notice&)>;
    virtual ~Ads() = default;

    // Starts the facility; nothing happens with an empty publisher id (returns false). Notices
    // come later, through the listener, until its owner is destroyed.
    virtual bool init(const QString& publisherId, Listener listener, const QObject* owner = nullptr) = 0;
    virtual bool initialized() const = 0;
    // Loads one advert of the kind from the unit; Loaded or LoadFailed follows.
    virtual void load(Kind kind, const QString& unitId) = 0;
    virtual bool ready(Kind kind) const = 0;
    // Shows the loaded advert of the kind (it is no longer ready): Shown, then for a video
    // Rewarded, then Closed. Without a loaded advert nothing happens.
    virtual void show(Kind kind) = 0;
};

} // namespace platform
