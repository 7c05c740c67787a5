/*
 * Converts Layer values to their text names and back through one table, so both directions agree.
 */
#include "platform/StageLayers.h"

#include <array>

namespace platform {

namespace {
// Indexed by the Layer value, so the order here must match the enum's.
const std::array<const char*, LAYER_COUNT> kNames{"table",   "cards",   "playedCards", "balloons",
                                                  "windows", "notices", "dropDowns"};
}

QString layerName(Layer layer)
{
    return QString::fromLatin1(kNames[size_t(layer)]);
}

bool layerFromName(const QString& name, Layer* out)
{
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i])) {
            if (out)
                *out = Layer(i);
            return true;
        }
    return false;
}

} // namespace platform
