#pragma once

#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

class QAudioSink;

namespace platform {

class PcmSource;

// One sound playing on the audio device through its own QAudioSink; it ends by itself when the
// data runs out or the device fails.
class QtSoundChannel final : public QObject, public SoundChannel {
    Q_OBJECT
public:
    QtSoundChannel(const QAudioDevice& device, const QAudioFormat& format, QByteArray pcm, int loops,
                   double volume);
    ~QtSoundChannel() override;

    void stop() override;
    bool playing() const override { return sink_ != nullptr; }
    void setVolume(double volume) override;

signals:
    void finished();

private:
    void onState();

    QAudioSink* sink_ = nullptr;
    PcmSource* source_ = nullptr;
};

} // namespace platform
