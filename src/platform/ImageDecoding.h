#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes downloaded bytes into a picture without trusting them: the header's size is checked
// against limits::IMAGE_MAX_DIMENSION before any pixel is read, and the decoder runs under
// limits::IMAGE_ALLOCATION_MB. Null on any failure.
QImage decodeImage(const QByteArray& bytes);

} // namespace platform
