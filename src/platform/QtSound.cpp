/*
 * Makes a new channel for each sound played and holds it in playing_ until it reports its end.
 * Callers get a channel in every case, a silent one if sound is off, no device is usable or the
 * name yields no data. The switch is read only when a sound starts, so turning it off does not
 * stop those already playing.
 */
#include "platform/QtSound.h"

#include "platform/Limits.h"
#include "platform/Log.h"
#include "platform/QtSoundChannel.h"

#include <QMediaDevices>
#include <algorithm>

namespace platform {

QtSound::QtSound() : QtSound(QMediaDevices::defaultAudioOutput()) {}

QtSound::QtSound(const QAudioDevice& device) : device_(device)
{
    format_.setSampleRate(limits::SOUND_SAMPLE_RATE);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    // An unsuitable device is replaced by a null one, so the rest of the class has a single test
    // for silence.
    if (!device_.isNull() && !device_.isFormatSupported(format_)) {
        qCDebug(lcPlatform) << "sound: the audio device cannot play our format; sound is silent";
        device_ = QAudioDevice();
    }
    if (device_.isNull())
        qCDebug(lcPlatform) << "sound: no audio device; sound is silent";
}

QtSound::~QtSound()
{
    // A caller's handle can keep a channel alive after this object.
    for (auto& c : playing_)
        c->disconnect(this);
}

std::shared_ptr<SoundChannel> QtSound::play(const QString& name, const PlayOptions& options)
{
    if ((!enabled_ && !options.ignoreSwitch) || device_.isNull())
        return std::make_shared<SilentChannel>();
    const QByteArray pcm = library_.pcm(name);
    if (pcm.isEmpty()) {
        qCDebug(lcPlatform) << "sound: unknown" << name;
        return std::make_shared<SilentChannel>();
    }
    auto channel = std::make_shared<QtSoundChannel>(device_, format_, pcm, options.loops, options.volume);
    // A channel that failed to start has already emitted finished, with nobody connected; in the
    // list it would stay for good.
    if (!channel->playing())
        return channel;
    // Captures the plain pointer, since a shared one held by the channel's own connection would
    // keep the channel alive.
    connect(channel.get(), &QtSoundChannel::finished, this, [this, c = channel.get()] {
        // Not from inside the channel's own signal: the list may hold its last reference.
        QMetaObject::invokeMethod(
            this, [this, c] { forget(c); }, Qt::QueuedConnection);
    });
    playing_.push_back(channel);
    return channel;
}

void QtSound::forget(QtSoundChannel* channel)
{
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [channel](const auto& c) { return c.get() == channel; }),
                   playing_.end());
}

} // namespace platform
