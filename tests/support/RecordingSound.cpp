/*
 * Records each request to play and hands back a channel the test can inspect; played_ shares that
 * channel with the caller, so a stop by either side shows in playingCount().
 */
#include "RecordingSound.h"

namespace testkit {

std::shared_ptr<platform::SoundChannel> RecordingSound::play(const QString& name,
                                                             const platform::PlayOptions& options)
{
    // Noted before the checks, so refused names are listed too.
    attempts_.append(name);
    // ignoreSwitch gets past the switch only; an unknown name stays silent either way.
    if ((!enabled_ && !options.ignoreSwitch) || !library_.has(name))
        return std::make_shared<platform::SilentChannel>();
    auto channel = std::make_shared<RecordingChannel>();
    channel->volume = options.volume;
    played_.push_back(Played{name, options, channel});
    return channel;
}

QStringList RecordingSound::names() const
{
    QStringList out;
    for (const auto& p : played_)
        out.append(p.name);
    return out;
}

int RecordingSound::count(const QString& name) const
{
    return int(names().count(name));
}

int RecordingSound::playingCount() const
{
    return int(
        std::count_if(played_.begin(), played_.end(), [](const Played& p) { return p.channel->playing(); }));
}

void RecordingSound::finishAll()
{
    for (auto& p : played_)
        p.channel->finish();
}

void RecordingSound::clear()
{
    played_.clear();
    attempts_.clear();
}

} // namespace testkit
