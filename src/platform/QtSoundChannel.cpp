/*
 * Runs one audio sink from its start to its end, with sink_ also serving as the playing flag: once
 * null, it stays null. The end of the data, a device error and a caller's stop all meet in stop,
 * which emits finished once. Destruction ends the sound without that signal.
 */
#include "platform/QtSoundChannel.h"

#include "platform/PcmSource.h"

#include <QAudioSink>

namespace platform {

QtSoundChannel::QtSoundChannel(const QAudioDevice& device, const QAudioFormat& format, QByteArray pcm,
                               int loops, double volume)
    : sink_(new QAudioSink(device, format, this)), source_(new PcmSource(std::move(pcm), loops, this))
{
    sink_->setVolume(qBound(0.0, volume, 1.0));
    connect(sink_, &QAudioSink::stateChanged, this, &QtSoundChannel::onState);
    sink_->start(source_);
    // onState may have run during start and cleared sink_ already.
    if (sink_ && sink_->error() != QAudio::NoError)
        stop();
}

QtSoundChannel::~QtSoundChannel()
{
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
    }
}

void QtSoundChannel::onState()
{
    if (!sink_)
        return;
    // Idle alone may be a passing shortage of data, so the source must be at its end too.
    const bool drained = sink_->state() == QAudio::IdleState && source_->atEnd();
    if (drained || sink_->state() == QAudio::StoppedState || sink_->error() != QAudio::NoError)
        stop();
}

void QtSoundChannel::stop()
{
    if (!sink_)
        return;
    QAudioSink* sink = sink_;
    // Cleared first, so a nested stop returns at once and listeners to finished see playing() as
    // false.
    sink_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater(); // we may be inside its own signal
    emit finished();
}

void QtSoundChannel::setVolume(double volume)
{
    if (sink_)
        sink_->setVolume(qBound(0.0, volume, 1.0));
}

} // namespace platform
