#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace platform {

// A piece of our own art: drawn by a painter function or from an SVG file, at any size. Views draw
// art through pixmaps rendered for the real device pixels they cover, cached by name, size and
// device pixel ratio (and turn), so art stays sharp when scaled and on high-density screens, and a
// view that stands still draws with a plain copy of pixels. The cache is bounded
// (display::PIXMAP_CACHE_KB) and forgets its least recently used renderings first.
class Art {
public:
    using PaintFn = std::function<void(QPainter&, const QRectF&)>;

    // `name` must be unique among pieces of art: it keys the pixmap cache.
    static std::shared_ptr<const Art> fromPainter(const QString& name, const QSizeF& naturalSize, PaintFn fn);
    // An SVG file (a resource path such as ":/art/back.svg"); null when it cannot be read.
    static std::shared_ptr<const Art> fromSvg(const QString& name, const QString& path);

    ~Art();
    QString name() const { return name_; }
    QSizeF naturalSize() const { return size_; }

    // Draws straight into the painter's device (vector, no cache).
    void paint(QPainter& p, const QRectF& target) const;
    // A pixmap of `logicalSize` at `dpr` (its device pixel ratio set), from the cache.
    QPixmap pixmap(const QSize& logicalSize, qreal dpr = 1.0) const;
    // Draws into `target` through a cached pixmap: one of the device pixels the target covers,
    // copied in place, when the painter only moves and scales; otherwise one sized for the
    // painter's device scale, drawn transformed.
    void draw(QPainter& p, const QRectF& target) const;

    // Forgets every rendering: they were made for a device pixel ratio that no longer holds.
    static void dropCache();
    // Kilobytes the cached renderings take.
    static int cacheKilobytes();

private:
    Art() = default;
    // The rendering of `devicePixels` for `dpr`, from the cache or made and filed.
    QPixmap rendering(const QSize& devicePixels, qreal dpr) const;
    // Draws a rendering of the device pixels the target covers, copied in place; false when the
    // art is drawn transformed instead (a 3D turn, a rendering too large to keep).
    bool drawCopied(QPainter& p, const QRectF& target) const;

    QString name_;
    QSizeF size_;
    PaintFn fn_;
    std::unique_ptr<QSvgRenderer> svg_;
};

// The scale from a painter's logical coordinates to device pixels (item and view transforms, and
// the device pixel ratio of its paint device).
qreal deviceScale(const QPainter& p);

} // namespace platform
