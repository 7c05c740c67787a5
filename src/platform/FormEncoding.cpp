/*
 * Percent-encodes each name and value before joining them, so a "&" or "=" inside a field cannot
 * split it.
 */
#include "platform/FormEncoding.h"

#include <QUrl>

namespace platform {

QByteArray encodeForm(const FormFields& fields)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name);
        out += '=';
        out += QUrl::toPercentEncoding(value);
    }
    return out;
}

} // namespace platform
