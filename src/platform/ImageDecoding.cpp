/*
 * Decodes a picture in two steps, header first and pixels after, and answers every failure with a
 * null image.
 */
#include "platform/ImageDecoding.h"

#include "platform/Limits.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

QImage decodeImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    // The bytes come without a file name, so the format is found from their content.
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(limits::IMAGE_ALLOCATION_MB);
    // A format that cannot tell its size before decoding gives an invalid one and is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > limits::IMAGE_MAX_DIMENSION ||
        size.height() > limits::IMAGE_MAX_DIMENSION) {
        qCDebug(lcPlatform) << "image: refused size" << size;
        return {};
    }
    QImage image;
    if (!reader.read(&image)) {
        qCDebug(lcPlatform) << "image: cannot decode" << reader.errorString();
        return {};
    }
    return image;
}

} // namespace platform
