#pragma once

#include <QString>

#include <functional>

namespace platform {

// The advertising SDK of the installed app: interstitials and rewarded videos.
class Ads {
public:
    enum class Kind { Interstitial, RewardedVideo };
    // Loaded, failed to load, shown, closed, rewarded (video watched to the end).
    enum class Status { Loaded, LoadFailed, Shown, Closed, Rewarded };
    using Listener = std::function<void(Kind, Status)>;
    virtual ~Ads() = default;

    virtual void init(const QString& publisherId, Listener listener) = 0;
    virtual bool initialized() const = 0;
    virtual void load(Kind kind, const QString& unitId) = 0;
    virtual bool ready(Kind kind) const = 0;
    virtual void show(Kind kind) = 0;
};

} // namespace platform
