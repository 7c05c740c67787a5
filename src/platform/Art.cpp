#include "platform/Art.h"

#include "platform/DisplayConstants.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

namespace platform {

std::shared_ptr<const Art> Art::fromPainter(const QString& name, const QSizeF& naturalSize, PaintFn fn)
{
    std::shared_ptr<Art> a(new Art);
    a->name_ = name;
    a->size_ = naturalSize;
    a->fn_ = std::move(fn);
    return a;
}

std::shared_ptr<const Art> Art::fromSvg(const QString& name, const QString& path)
{
    auto svg = std::make_unique<QSvgRenderer>(path);
    if (!svg->isValid())
        return nullptr;
    std::shared_ptr<Art> a(new Art);
    a->name_ = name;
    a->size_ = svg->defaultSize();
    a->svg_ = std::move(svg);
    return a;
}

Art::~Art() = default;

void Art::paint(QPainter& p, const QRectF& target) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_)
        svg_->render(&p, target);
    else if (fn_)
        fn_(p, target);
    p.restore();
}

QString Art::cacheKey(const QString& name, const QSize& devicePixels, qreal dpr)
{
    return QStringLiteral("art|%1|%2x%3|%4")
        .arg(name)
        .arg(devicePixels.width())
        .arg(devicePixels.height())
        .arg(dpr);
}

QPixmap Art::pixmap(const QSize& logicalSize, qreal dpr) const
{
    if (logicalSize.isEmpty() || dpr <= 0)
        return {};
    static const bool sized = [] {
        QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), display::PIXMAP_CACHE_KB));
        return true;
    }();
    (void)sized;
    const QSize device(int(std::ceil(logicalSize.width() * dpr)), int(std::ceil(logicalSize.height() * dpr)));
    const QString key = cacheKey(name_, device, dpr);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    QImage img(device, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paint(p, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    pm = QPixmap::fromImage(std::move(img));
    pm.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pm);
    return pm;
}

void Art::draw(QPainter& p, const QRectF& target) const
{
    if (target.isEmpty())
        return;
    // Render for the device pixels the target covers, so that scaled and high-density views stay
    // sharp; the scale is folded into the pixmap's device pixel ratio.
    const qreal exact = deviceScale(p);
    if (exact <= 0 || exact > 16) {
        paint(p, target);
        return;
    }
    // Quarter steps: a view that is being scaled by a tween reuses a few renderings instead of
    // rasterising anew on every frame; the pixmap is never coarser than the screen.
    const qreal scale = std::ceil(exact * 4 - 1e-6) / 4;
    const QPixmap pm = pixmap(target.size().toSize().expandedTo(QSize(1, 1)), scale);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    p.restore();
}

qreal deviceScale(const QPainter& p)
{
    const QTransform t = p.deviceTransform();
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    return std::max(sx, sy);
}

} // namespace platform
