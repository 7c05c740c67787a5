#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// A started sound; stopping a finished channel is harmless. Dropping the handle does not stop it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual void setVolume(double volume) = 0;
};

struct PlayOptions {
    double volume = 1.0;       // 0 to 1
    int loops = 1;             // times to play; Sound::LOOP_FOREVER repeats until stopped
    bool ignoreSwitch = false; // for the few sounds that play whatever the global switch says
};

// Named sounds. play() always returns a channel so callers go on: one that is not playing when
// the name is unknown, the global switch is off, or there is no audio device. Switching off
// keeps new sounds from starting and stops none that is playing.
class Sound {
public:
    static constexpr int LOOP_FOREVER = -1;
    // Mono signed 16-bit samples at limits::SOUND_SAMPLE_RATE, made when first played.
    using Synth = std::function<QByteArray()>;

    virtual ~Sound() = default;
    virtual std::shared_ptr<SoundChannel> play(const QString& name, const PlayOptions& options) = 0;
    std::shared_ptr<SoundChannel> play(const QString& name, double volume = 1.0, int loops = 1)
    {
        PlayOptions o;
        o.volume = volume;
        o.loops = loops;
        return play(name, o);
    }
    virtual bool has(const QString& name) const = 0;
    // Adds or replaces a named sound.
    virtual void registerSound(const QString& name, Synth synth) = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
};

// A channel that never plays: the answer for unknown names, a silenced switch or no device.
class SilentChannel final : public SoundChannel {
public:
    void stop() override {}
    bool playing() const override { return false; }
    void setVolume(double) override {}
};

} // namespace platform
