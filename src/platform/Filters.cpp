#include "platform/Filters.h"

namespace platform {

ColorMatrixFilter ColorMatrixFilter::saturation(double s)
{
    // Luminance weights of the usual saturation matrix.
    constexpr double lr = 0.3086, lg = 0.6094, lb = 0.0820;
    const double r = (1 - s) * lr, g = (1 - s) * lg, b = (1 - s) * lb;
    ColorMatrixFilter f;
    f.m = {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
    return f;
}

} // namespace platform
