#pragma once

#include "platform/SoundLibrary.h"

#include <QStringList>
#include <vector>

namespace testkit {

// A channel that "plays" until stopped or until the test ends every sound (finishAll).
class RecordingChannel final : public platform::SoundChannel {
public:
    void stop() override
    {
        playing_ = false;
        ++stops;
    }
    bool playing() const override { return playing_; }
    void setVolume(double v) override { volume = v; }
    void finish() { playing_ = false; }

    double volume = 1.0;
    int stops = 0;

private:
    bool playing_ = true;
};

// Sound that records what was started. It knows the same names as the real one (the built-in
// set, voices by pattern, whatever is registered) and honours the switch the same way, so a
// sound that would not start is not in played(); attempts() has every call.
class RecordingSound final : public platform::Sound {
public:
    struct Played {
        QString name;
        platform::PlayOptions options;
        std::shared_ptr<RecordingChannel> channel;
    };

    using Sound::play;
    std::shared_ptr<platform::SoundChannel> play(const QString& name,
                                                 const platform::PlayOptions& options) override;
    bool has(const QString& name) const override { return library_.has(name); }
    void registerSound(const QString& name, Synth synth) override { library_.add(name, std::move(synth)); }
    void setEnabled(bool on) override { enabled_ = on; }
    bool enabled() const override { return enabled_; }

    const std::vector<Played>& played() const { return played_; }
    QStringList names() const; // names started, in order
    int count(const QString& name) const;
    const QStringList& attempts() const { return attempts_; }
    int playingCount() const;
    void finishAll();
    void clear();

private:
    platform::SoundLibrary library_;
    bool enabled_ = true;
    std::vector<Played> played_;
    QStringList attempts_;
};

} // namespace testkit
