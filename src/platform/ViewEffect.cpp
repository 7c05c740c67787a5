/*
 * Draws a view through its colour adjustment and filters: saturation and tint first, then glows,
 * shadows and colour matrices in list order, worked out on the CPU over premultiplied ARGB pixels.
 * A draw takes the source as a device-resolution pixmap and looks for a finished picture in two
 * places, the effect's own last result and then a cache shared by all effects, before it computes
 * one. setup() must drop the effect's own result when the settings change, because draw() checks
 * it only against the pixmap and the scale. The margins tell Qt how far outer glows and shadows
 * spill over the source.
 */
#include "platform/ViewEffect.h"

#include "platform/Art.h"
#include "platform/DisplayConstants.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

inline int clamp255(double v)
{
    // Testing the limits before the cast keeps the int conversion in range; what remains rounds
    // half up, so 127.5 gives 128.
    return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5);
}

// Runs fn(r, g, b, a) on the straight (not premultiplied) colour of every pixel.
template <class Fn> void forEachStraight(QImage& img, Fn fn)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            // Fully transparent pixels hold no colour to recover and would divide by zero. They
            // stay transparent even under a matrix whose offset raises alpha.
            if (a == 0)
                continue;
            // Premultiplied red 64 at alpha 128 becomes 127.5 here; on the way back it is clamped
            // to 128 and 128 * 128 / 255 gives 64 again.
            double r = qRed(px) * 255.0 / a, g = qGreen(px) * 255.0 / a, b = qBlue(px) * 255.0 / a, aa = a;
            fn(r, g, b, aa);
            // fn may leave values outside 0..255. Clamping colour and alpha before multiplying
            // keeps each channel no larger than its alpha, as the premultiplied format requires.
            const int na = clamp255(aa);
            line[x] = qRgba(clamp255(r) * na / 255, clamp255(g) * na / 255, clamp255(b) * na / 255, na);
        }
    }
}

void applyMatrix(QImage& img, const std::array<double, 20>& m)
{
    forEachStraight(img, [&m](double& r, double& g, double& b, double& a) {
        // Every output row reads all four inputs, so they are copied before the references are
        // overwritten. The fifth column is an offset in 0..255 units.
        const double R = r, G = g, B = b, A = a;
        r = m[0] * R + m[1] * G + m[2] * B + m[3] * A + m[4];
        g = m[5] * R + m[6] * G + m[7] * B + m[8] * A + m[9];
        b = m[10] * R + m[11] * G + m[12] * B + m[13] * A + m[14];
        a = m[15] * R + m[16] * G + m[17] * B + m[18] * A + m[19];
    });
}

// Blends each channel toward c and leaves alpha alone: at s = 0.25 a red of 200 tinted toward 0
// becomes 150. s must not exceed 1, or k turns negative; apply() caps it.
void applyTint(QImage& img, const QColor& c, double s)
{
    const double tr = c.red() * s, tg = c.green() * s, tb = c.blue() * s, k = 1 - s;
    forEachStraight(img, [&](double& r, double& g, double& b, double&) {
        r = r * k + tr;
        g = g * k + tg;
        b = b * k + tb;
    });
}

// One pass of a box blur of radius r over a plane of floats, along rows (dx) or columns.
void boxPass(std::vector<float>& v, int w, int h, int r, bool rows)
{
    // Radius 0 leaves the plane as it is, so a blur can act on one axis only.
    if (r <= 0)
        return;
    const int n = rows ? w : h, lines = rows ? h : w;
    // The line is copied first because the running sum still needs original values that at(i) has
    // already overwritten.
    std::vector<float> src(static_cast<size_t>(n));
    const float inv = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return rows ? v[size_t(l * w + i)] : v[size_t(i * w + l)]; };
        for (int i = 0; i < n; ++i)
            src[size_t(i)] = at(i);
        float sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += src[size_t(std::clamp(i, 0, n - 1))] * (i >= 0 && i < n ? 1.f : 0.f);
        for (int i = 0; i < n; ++i) {
            at(i) = sum * inv;
            const int out = i - r, in = i + r + 1;
            if (out >= 0)
                sum -= src[size_t(out)];
            if (in < n)
                sum += src[size_t(in)];
        }
    }
}

// The alpha plane of the image, blurred (three box passes approach a Gaussian) and moved.
std::vector<float> blurredAlpha(const QImage& img, double bx, double by, double dx, double dy)
{
    const int w = img.width(), h = img.height();
    std::vector<float> a(size_t(w * h), 0.f);
    // The move is rounded to whole pixels. Pixels whose source falls outside the image keep alpha
    // 0.
    const int ox = int(std::lround(dx)), oy = int(std::lround(dy));
    for (int y = 0; y < h; ++y) {
        const int sy = y - oy;
        if (sy < 0 || sy >= h)
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(sy));
        for (int x = 0; x < w; ++x) {
            const int sx = x - ox;
            if (sx >= 0 && sx < w)
                a[size_t(y * w + x)] = qAlpha(line[sx]) / 255.f;
        }
    }
    // Three passes of radius r spread a shape by 3r pixels, hence the division: a blur of 12 gives
    // radius 4 and reaches 12 pixels. The cap bounds the radius for very large blurs.
    const int rx = std::min(display::MAX_BLUR_PX, int(std::lround(bx / 3))),
              ry = std::min(display::MAX_BLUR_PX, int(std::lround(by / 3)));
    for (int i = 0; i < 3; ++i) {
        boxPass(a, w, h, rx, true);
        boxPass(a, w, h, ry, false);
    }
    return a;
}

// A glow or a shadow: the blurred (and moved) shape in a colour, outside or inside the shape.
void applyGlow(QImage& img, const QColor& color, double alpha, double bx, double by, double strength,
               bool inner, bool knockout, double dx, double dy)
{
    // The mask is taken from the whole image before the loop starts, so the pixels can then be
    // rewritten in place.
    const std::vector<float> m = blurredAlpha(img, bx, by, dx, dy);
    const double cr = color.red(), cg = color.green(), cb = color.blue();
    const int w = img.width();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb s = line[x];
            const double sa = qAlpha(s) / 255.0;
            const double blur = m[size_t(y * w + x)];
            double r, g, b, a;
            if (!inner) {
                // The factor 1 - sa puts the glow under the source: an opaque pixel hides it
                // entirely. On an empty pixel, blur 0.5 with strength 2 and alpha 0.5 gives ga =
                // 0.5, stored as alpha 128. The source channels are already premultiplied, so only
                // the glow colour is multiplied by ga.
                const double ga = std::min(1.0, blur * strength) * alpha * (1 - sa); // beneath the source
                const double keep = knockout ? 0.0 : 1.0;
                r = qRed(s) * keep + cr * ga;
                g = qGreen(s) * keep + cg * ga;
                b = qBlue(s) * keep + cb * ga;
                a = 255 * (sa * keep + ga);
            } else {
                // The blurred alpha falls off near the shape's edges, so its complement is
                // strongest there. Multiplying by sa below confines the colour to the shape, and
                // without knockout the shape's own alpha is kept.
                const double gi = std::min(1.0, (1 - blur) * strength) * alpha; // inside the edges
                if (knockout) {
                    r = cr * gi * sa;
                    g = cg * gi * sa;
                    b = cb * gi * sa;
                    a = 255 * gi * sa;
                } else {
                    r = qRed(s) * (1 - gi) + cr * gi * sa;
                    g = qGreen(s) * (1 - gi) + cg * gi * sa;
                    b = qBlue(s) * (1 - gi) + cb * gi * sa;
                    a = 255 * sa;
                }
            }
            line[x] = qRgba(clamp255(r), clamp255(g), clamp255(b), clamp255(a));
        }
    }
}

// Filtered pictures by what they are made of: the drawn pixels, the device scale, the colour
// adjustment and the filters. The source picture of a view is drawn anew whenever the view moves
// under a scale (a tile of a scaled list that scrolls), but its pixels mostly stay the same, and
// alike views (every free seat's label) draw alike: they share one filtered picture instead of
// blurring it again each. A hit is checked whole, so a clash of hashes only costs a blur.
struct Filtrado {
    QImage fuente;
    ColorAdjust ajuste;
    FilterList filtros;
    double escala = 0;
    QImage resultado;
};

size_t hashColor(const QColor& c, size_t seed)
{
    // rgba() has 8 bits per channel, so colours differing only in finer detail hash alike; the
    // full comparison in filtered() tells them apart.
    return qHashMulti(seed, c.rgba());
}

size_t hashFiltros(const ColorAdjust& a, const FilterList& filtros, double escala)
{
    // The hash runs on as the seed of the next step, so the order of the filters counts, as it
    // does for the result. The variant index separates filter types.
    size_t h = qHashMulti(0, a.saturation, a.tintStrength, escala);
    h = hashColor(a.tintColor, h);
    for (const Filter& f : filtros) {
        h = qHashMulti(h, f.index());
        if (auto* g = std::get_if<GlowFilter>(&f))
            h = hashColor(g->color,
                          qHashMulti(h, g->alpha, g->blurX, g->blurY, g->strength, g->inner, g->knockout));
        else if (auto* d = std::get_if<DropShadowFilter>(&f))
            h = hashColor(d->color, qHashMulti(h, d->distance, d->angle, d->alpha, d->blurX, d->blurY,
                                               d->strength, d->inner, d->knockout));
        else if (auto* m = std::get_if<ColorMatrixFilter>(&f))
            h = qHashRange(m->m.begin(), m->m.end(), h);
    }
    return h;
}

QCache<size_t, Filtrado>& filtrados()
{
    // The limit is in kilobytes, matching the cost given at insertion. QCache owns the entries and
    // deletes the least recently used ones when the total exceeds it.
    static QCache<size_t, Filtrado> cache(display::EFFECT_CACHE_KB);
    return cache;
}

QMarginsF reach(double bx, double by, double dx, double dy)
{
    // A move widens only the side it goes toward: bx = 4 with dx = 3 gives 4 on the left and 7 on
    // the right.
    return QMarginsF(bx + std::max(0.0, -dx), by + std::max(0.0, -dy), bx + std::max(0.0, dx),
                     by + std::max(0.0, dy));
}

} // namespace

ViewEffect::ViewEffect(QObject* parent) : QGraphicsEffect(parent) {}

void ViewEffect::setup(const ColorAdjust& adjust, const FilterList& filters)
{
    if (adjust == adjust_ && filters == filters_)
        return;
    adjust_ = adjust;
    filters_ = filters;
    // draw() compares only the pixmap key and scale, so without this an unchanged source would
    // keep showing the old settings.
    cached_ = QImage();
    // Qt has to be told that boundingRectFor() may now answer differently; update() also covers
    // changes that leave the bounds alone, such as a new colour.
    updateBoundingRect();
    update();
}

bool ViewEffect::isIdentity() const
{
    return adjust_.isIdentity() && filters_.empty();
}

QMarginsF ViewEffect::margins(const FilterList& filters)
{
    QMarginsF m;
    for (const Filter& f : filters) {
        QMarginsF r;
        // Inner glows and shadows stay within the shape and add no margin.
        if (auto* g = std::get_if<GlowFilter>(&f); g && !g->inner)
            r = reach(g->blurX, g->blurY, 0, 0);
        else if (auto* d = std::get_if<DropShadowFilter>(&f); d && !d->inner) {
            const double rad = d->angle * M_PI / 180.0;
            r = reach(d->blurX, d->blurY, d->distance * std::cos(rad), d->distance * std::sin(rad));
        }
        // Margins add up because each filter works on the output of the one before: two outer
        // glows with blur 4 need 8 on every side.
        m = QMarginsF(m.left() + r.left(), m.top() + r.top(), m.right() + r.right(), m.bottom() + r.bottom());
    }
    return m;
}

QRectF ViewEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.marginsAdded(margins(filters_));
}

QImage ViewEffect::apply(const QImage& src, const ColorAdjust& adjust, const FilterList& filters,
                         double scale)
{
    // img may share its pixels with src; the first scanLine() call that writes detaches it, so the
    // caller's image stays unchanged.
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (adjust.saturation != 1.0)
        applyMatrix(img, ColorMatrixFilter::saturation(adjust.saturation).m);
    if (adjust.tintStrength > 0.0)
        applyTint(img, adjust.tintColor, std::min(1.0, adjust.tintStrength));
    for (const Filter& f : filters) {
        if (auto* g = std::get_if<GlowFilter>(&f)) {
            applyGlow(img, g->color, g->alpha, g->blurX * scale, g->blurY * scale, g->strength, g->inner,
                      g->knockout, 0, 0);
        } else if (auto* d = std::get_if<DropShadowFilter>(&f)) {
            // Lengths are scaled to device pixels, angles and strengths are not. With y downwards,
            // a distance of 4 at 90 degrees and scale 2 moves the shadow 8 pixels down.
            const double rad = d->angle * M_PI / 180.0;
            applyGlow(img, d->color, d->alpha, d->blurX * scale, d->blurY * scale, d->strength, d->inner,
                      d->knockout, d->distance * std::cos(rad) * scale, d->distance * std::sin(rad) * scale);
        } else if (auto* c = std::get_if<ColorMatrixFilter>(&f)) {
            if (!c->isIdentity())
                applyMatrix(img, c->m);
        }
    }
    return img;
}

QImage ViewEffect::filtered(const QImage& src, double scale) const
{
    // One fixed format makes the hashed bytes and the later pixel comparison consistent.
    const QImage fuente = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const size_t clave = qHashMulti(hashFiltros(adjust_, filters_, scale), fuente.width(), fuente.height(),
                                    qHashBits(fuente.constBits(), size_t(fuente.sizeInBytes())));
    auto& cache = filtrados();
    // The cheap comparisons come first and the pixel-by-pixel one last.
    if (const Filtrado* f = cache.object(clave);
        f && f->escala == scale && f->ajuste == adjust_ && f->filtros == filters_ && f->fuente == fuente)
        return f->resultado;
    QImage resultado = apply(fuente, adjust_, filters_, scale);
    const qint64 bytes = fuente.sizeInBytes() + resultado.sizeInBytes();
    // The entry costs source plus result: 100 x 100 pixels are 80000 bytes, cost 78, and tiny
    // pictures count as 1. QCache may delete the new entry at once if it is too large, so the
    // local image is returned, not the entry's.
    cache.insert(clave, new Filtrado{fuente, adjust_, filters_, scale, resultado},
                 int(std::max<qint64>(1, bytes / 1024)));
    return resultado;
}

void ViewEffect::draw(QPainter* painter)
{
    if (isIdentity()) {
        drawSource(painter);
        return;
    }
    // Qt leaves out of a repaint only the views outside the repainted area that clip their
    // children; an effect on any other view would be drawn there too (and its source rendered).
    if (const QPaintEngine* motor = painter->paintEngine();
        motor && painter->deviceTransform().type() < QTransform::TxProject) {
        // An empty system clip means no restriction, not an empty area. The clip is in device
        // pixels, so the effect's bounds, margins included, are mapped there and widened by 2
        // pixels before the test.
        if (const QRegion zona = motor->systemClip(); !zona.isEmpty()) {
            const QRectF propia = boundingRectFor(sourceBoundingRect(Qt::LogicalCoordinates));
            if (!zona.intersects(
                    painter->deviceTransform().mapRect(propia).toAlignedRect().adjusted(-2, -2, 2, 2)))
                return;
        }
    }
    QPoint offset;
    const QPixmap px =
        sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (px.isNull())
        return;
    const double scale = deviceScale(*painter);
    // The same key and scale mean the same picture, which skips the image conversion and hashing.
    // A pixmap redrawn with equal pixels has a new key and can still hit the shared cache.
    if (cached_.isNull() || cachedKey_ != px.cacheKey() || cachedScale_ != scale) {
        cached_ = filtered(px.toImage(), scale);
        cachedKey_ = px.cacheKey();
        cachedScale_ = scale;
    }
    painter->save();
    // offset and the picture are already in device pixels; leaving the view's transform on would
    // apply it twice.
    painter->setWorldTransform(QTransform());
    // Pixel for pixel: smoothing would only send the copy down the slow, transforming path.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(offset, cached_);
    painter->restore();
}

} // namespace platform
