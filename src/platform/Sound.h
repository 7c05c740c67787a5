#pragma once

#include <QString>

#include <memory>

namespace platform {

// A playing sound; stopping a finished channel is harmless.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

// Named sounds from the asset library. With the global switch off, or no audio device, play()
// still returns a channel (one that is not playing) so callers go on.
class Sound {
public:
    virtual ~Sound() = default;
    virtual std::shared_ptr<SoundChannel> play(const QString& name, double volume = 1.0, int loops = 1) = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
};

} // namespace platform
