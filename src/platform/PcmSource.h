#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform {

// Reads one sound's PCM a number of times over (or forever), then reports the end.
class PcmSource final : public QIODevice {
    Q_OBJECT
public:
    PcmSource(QByteArray pcm, int loops, QObject* parent = nullptr); // loops < 0: forever
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override { return bytesAvailable() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pcm_;
    int loopsLeft_;
    qint64 pos_ = 0;
};

} // namespace platform
