#pragma once

#include <QColor>
#include <array>
#include <variant>
#include <vector>

namespace platform {

// The display filters a view can carry. A view holds an ordered list of them; each applies to the
// output of the ones before it. All of them run inside one effect of ours (ViewEffect), together
// with the view's colour adjustment (tint and saturation, applied first).

// A glow around (or, inner, inside) the view's drawn pixels. Blur in pixels of the view.
struct GlowFilter {
    QColor color = QColor(0xFF, 0x00, 0x00);
    double alpha = 1.0;
    double blurX = 6.0;
    double blurY = 6.0;
    double strength = 2.0; // multiplies the glow's opacity
    bool inner = false;
    bool knockout = false; // draw the glow only, not the view
    bool operator==(const GlowFilter&) const = default;
};

// A shadow of the view's drawn pixels, offset by distance along angle (degrees, 0 = to the right,
// 90 = downwards).
struct DropShadowFilter {
    double distance = 4.0;
    double angle = 45.0;
    QColor color = QColor(0, 0, 0);
    double alpha = 1.0;
    double blurX = 4.0;
    double blurY = 4.0;
    double strength = 1.0;
    bool inner = false;
    bool knockout = false;
    bool operator==(const DropShadowFilter&) const = default;
};

// A 4 x 5 colour matrix on straight (not premultiplied) RGBA in 0..255: row i gives channel i as
// m[i*5+0]*R + m[i*5+1]*G + m[i*5+2]*B + m[i*5+3]*A + m[i*5+4].
struct ColorMatrixFilter {
    std::array<double, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    static ColorMatrixFilter identity() { return {}; }
    // 1 keeps the colours, 0 makes them grey, above 1 makes them more vivid.
    static ColorMatrixFilter saturation(double s);
    bool isIdentity() const { return m == identity().m; }
    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using FilterList = std::vector<Filter>;

// The view's own colour adjustment: saturation (1 = unchanged) and a tint toward `tintColor` with
// `tintStrength` from 0 (none) to 1 (the colour alone; alpha is kept).
struct ColorAdjust {
    double saturation = 1.0;
    QColor tintColor = QColor(0, 0, 0);
    double tintStrength = 0.0;
    bool isIdentity() const { return saturation == 1.0 && tintStrength <= 0.0; }
    bool operator==(const ColorAdjust&) const = default;
};

} // namespace platform
