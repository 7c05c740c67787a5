#pragma once

#include "platform/SoundLibrary.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <vector>

namespace platform {

class QtSoundChannel;

// Sound on QtMultimedia: the client's synthesised sounds (SoundLibrary) played through
// QAudioSink. Without an audio device (or one that cannot take our format) everything goes on
// silently: play() returns channels that are not playing.
class QtSound final : public QObject, public Sound {
    Q_OBJECT
public:
    QtSound();                                    // the system's default output
    explicit QtSound(const QAudioDevice& device); // a null device means silence
    ~QtSound() override;

    using Sound::play;
    std::shared_ptr<SoundChannel> play(const QString& name, const PlayOptions& options) override;
    bool has(const QString& name) const override { return library_.has(name); }
    void registerSound(const QString& name, Synth synth) override { library_.add(name, std::move(synth)); }
    void setEnabled(bool on) override { enabled_ = on; }
    bool enabled() const override { return enabled_; }

    bool hasDevice() const { return !device_.isNull(); }
    int playingCount() const { return int(playing_.size()); }

private:
    void forget(QtSoundChannel* channel);

    SoundLibrary library_;
    QAudioDevice device_;
    QAudioFormat format_;
    bool enabled_ = true;
    // Channels play on after the caller drops its handle; they leave this list when they end.
    std::vector<std::shared_ptr<QtSoundChannel>> playing_;
};

} // namespace platform
