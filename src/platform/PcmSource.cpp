/*
 * Serves a sound's bytes as a sequential stream, wrapping at the end until no loops are left; a
 * count of 0 plays once.
 */
#include "platform/PcmSource.h"

#include <cstring>

namespace platform {

PcmSource::PcmSource(QByteArray pcm, int loops, QObject* parent)
    : QIODevice(parent), pcm_(std::move(pcm)), loopsLeft_(loops == 0 ? 1 : loops)
{
    open(QIODevice::ReadOnly);
}

qint64 PcmSource::bytesAvailable() const
{
    if (pcm_.isEmpty() || loopsLeft_ == 0)
        return QIODevice::bytesAvailable();
    const qint64 rest = pcm_.size() - pos_;
    // An endless sound reports one full length, so it never looks finished. Otherwise, with 100
    // bytes, 3 loops left and position 40, this gives 60 + 200 = 260.
    return (loopsLeft_ < 0 ? pcm_.size() : rest + qint64(loopsLeft_ - 1) * pcm_.size()) +
           QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize && loopsLeft_ != 0 && !pcm_.isEmpty()) {
        const qint64 n = qMin(maxSize - done, pcm_.size() - pos_);
        std::memcpy(data + done, pcm_.constData() + pos_, size_t(n));
        done += n;
        pos_ += n;
        if (pos_ == pcm_.size()) {
            pos_ = 0;
            if (loopsLeft_ > 0)
                --loopsLeft_;
        }
    }
    return done;
}

} // namespace platform
